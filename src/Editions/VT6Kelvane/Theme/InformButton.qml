import QtQuick
import UILibrary
import VT6Kelvane

// A choice of the editor chooser: a caption in a grey frame, which gets a cream frame under the pointer.
ButtonBase {
    id: button

    Place.h: Place.Center
    Place.v: Place.Top
    width: 500
    height: 70

    background: Item {
        Rectangle {
            anchors.fill: parent
            visible: button.hovered
            color: "transparent"
            border.color: Theme6.textColor
            border.width: 5
        }

        Rectangle {
            Place.margin: [7, 7, 7, 7]
            color: "transparent"
            border.color: Theme6.borderColor
            border.width: 2
        }
    }

    contentItem: Item {
        Item {
            Place.margin: [27, 7, 47, 7]
            clip: true

            TextBlock {
                objectName: "btntext"
                y: 12
                text: button.text
                font.family: Theme6.titleFont
                font.pixelSize: 26
                color: Theme6.headerColor
            }
        }
    }
}
