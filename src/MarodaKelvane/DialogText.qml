import QtQuick
import UILibrary

// The dialog's text in the room that the layout gives it, `roomHeight` high. A longer text first reaches up to
// `growth` further down, and the layout moves what stands below by `extra`; what that cannot hold is set in smaller
// type, down to `smallestSize`, the least that reads well at 1600 × 900. Only a text that even then does not fit
// scrolls.
Flickable {
    id: room

    required property real roomHeight
    property real growth: 0
    property int smallestSize: 16
    property alias text: description.text
    property alias font: description.font
    property alias color: description.color
    property alias horizontalAlignment: description.horizontalAlignment
    property alias shadow: description.shadow
    // Room kept free on the right, for the scroll bar.
    property real rightInset: 0
    readonly property real extra: Math.max(0, Math.min(growth, natural.contentHeight - roomHeight))
    readonly property bool shrinks: natural.contentHeight > roomHeight + growth

    contentWidth: width
    contentHeight: description.contentHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    // The text at its full size, measured.
    TextBlock {
        id: natural

        visible: false
        width: description.width
        wrapMode: Text.Wrap
        font: description.font
        text: description.text
    }

    TextBlock {
        id: description

        // The size the text is set in, which a long one makes smaller than its font's.
        readonly property int shownPixelSize: fontInfo.pixelSize

        objectName: "dialog_desc"
        width: room.width - room.rightInset
        height: room.height
        wrapMode: Text.Wrap
        fontSizeMode: room.shrinks ? Text.Fit : Text.FixedSize
        minimumPixelSize: room.smallestSize
    }
}
