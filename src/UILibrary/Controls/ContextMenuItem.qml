import QtQuick
import QtQuick.Templates as T
import UILibrary

T.MenuItem {
    id: item

    // The keys that do the same, as they are shown.
    property string gesture

    implicitWidth: implicitContentWidth + keys.implicitWidth + 20 + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 5
    leftPadding: 30
    rightPadding: 25
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5
    font.family: "Nunito"
    font.pixelSize: 14

    contentItem: TextBlock {
        text: item.text
        font: item.font
        color: "white"
    }

    TextBlock {
        id: keys

        Place.at: ({h: Place.Right, v: Place.Center, margin: [0, 0, item.rightPadding, 0]})
        text: item.gesture
        font: item.font
        color: "white"
    }

    background: Rectangle {
        color: item.highlighted ? "#9C5A19" : "transparent"
        radius: 5

        Glyph {
            Place.h: Place.Right
            Place.margin: [0, 0, 6, 0]
            width: 4
            height: 7
            path: "M0,0L4,3.5 0,7z"
            color: "#DEDEDE"
        }
    }
}
