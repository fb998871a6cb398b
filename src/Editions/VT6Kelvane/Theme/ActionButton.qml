import QtQuick
import UILibrary
import VT6Kelvane

// An action: the key cap in the state's colour with its dark glyph, then the text in title case, on a dark band.
// `dialog` makes it an answer of the dialog: no band, a beige cap, and only the text turns amber under the pointer.
// The key is named by its scan code.
NavButton {
    id: button

    property int key
    property bool dialog
    readonly property color stateColor: dialog ? Theme6.dialogKeyColor
        : !enabled ? "#888888" : hovered ? Theme6.mainColor : Theme6.headerColor

    Place.h: Place.Right
    Place.v: Place.Center
    height: 38
    image: key ? Theme6.key(key) : ""
    imageMask: key ? Theme6.keyMask(key) : ""

    background: Rectangle {
        color: button.dialog ? "transparent" : "#1E1E1E"
    }

    contentItem: Row {
        leftPadding: 5
        rightPadding: 5
        spacing: 5

        // The cap's picture, and over it its shape in the state's colour, which leaves the glyph dark.
        Picture {
            height: 38
            visible: button.key !== 0
            source: button.image

            Picture {
                anchors.fill: parent
                stretch: Picture.Fill
                source: button.imageMask
                tint: button.stateColor
            }
        }

        KVTextBlock {
            objectName: "btntext"
            anchors.verticalCenter: parent.verticalCenter
            capitalText: button.text
            font.family: Theme6.bodyFont
            font.pixelSize: 22
            color: button.dialog && button.hovered ? Theme6.mainColor : button.stateColor
        }
    }
}
