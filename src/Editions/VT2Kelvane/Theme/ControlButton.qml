import QtQuick
import UILibrary

// A square button of one large stamped letter, cut at its edges, that turns red under the pointer. `update` puts it
// on the orange ground that tells of a new version.
ButtonBase {
    id: button

    property bool update

    Place.h: Place.Right
    Place.v: Place.Top
    width: 45
    height: 45

    background: Rectangle {
        visible: button.update
        color: "#FFA500"
    }

    contentItem: Item {
        clip: true

        TextBlock {
            objectName: "btntext"
            anchors.centerIn: parent
            // A low glyph such as the underscore is lifted into the square, which would cut it off.
            anchors.verticalCenterOffset: button.text === "_" ? -22 : 0
            text: button.text
            font.family: "VT Stamp"
            font.pixelSize: 70
            color: button.hovered ? "#FF0000" : "black"
        }
    }
}
