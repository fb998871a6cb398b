import QtQuick
import UILibrary
import VT5Kelvane

// A square one-letter button of the window's corner and of the tool menu. `update` makes it the orange one that
// tells of a new version.
ButtonBase {
    id: button

    property bool update

    Place.h: Place.Right
    Place.v: Place.Top
    width: 40
    height: 40

    background: Rectangle {
        color: button.update ? "#FFA500" : "#4D000000"

        // What the pointer brings, made only while it is there.
        Loader {
            anchors.fill: parent
            active: button.hovered

            sourceComponent: Item {
                Glow {
                    anchors.fill: parent
                }

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: Theme5.mainColor
                    border.width: 2
                }

                Pulse {
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [2, 1, 0, 0]
                    height: 30
                    source: Theme5.texture("tx_stamp_01.png")
                }

                Pulse {
                    Place.h: Place.Right
                    Place.v: Place.Bottom
                    Place.margin: [0, 0, 2, 2]
                    height: 24
                    delay: 700
                    source: Theme5.texture("tx_stamp_02.png")
                }

                Pulse {
                    Place.h: Place.Left
                    Place.v: Place.Bottom
                    Place.margin: [2, 0, 0, 2]
                    height: 34
                    delay: 1400
                    source: Theme5.texture("tx_stamp_05.png")
                }
            }
        }
    }

    contentItem: Item {
        clip: true

        TextBlock {
            objectName: "btntext"
            Place.h: Place.Center
            Place.v: Place.Center
            Place.margin: [2, 5, 0, 0]
            text: button.text
            font.family: "VTZ Title"
            font.pixelSize: 25
            color: button.update ? "white" : button.hovered ? Theme5.mainColor : "#808080"
        }
    }
}
