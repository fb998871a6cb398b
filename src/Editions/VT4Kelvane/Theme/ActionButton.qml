import QtQuick
import UILibrary
import VT4Kelvane

// An action of the bottom bar or the dialog: the picture of its key and its caption on a dark band. The pointer
// turns band and glow from pink to purple, then pulses them; a press flashes them blue. The key is named by its scan
// code.
NavButton {
    id: button

    property int key

    Place.h: Place.Right
    Place.v: Place.Center
    height: 100
    image: key ? Theme4.keys + "tx_key_" + key + "_vt4.png" : ""

    background: Item {
        Rectangle {
            Place.margin: [30, 35, 0, 35]
            color: "#88000000"

            // The light under the pointer, made while it is there and new after each press.
            Loader {
                anchors.fill: parent
                active: button.hovered && !button.down

                sourceComponent: Rectangle {
                    Pulse {
                        property: "color"
                        frames: ({0: "#FF9059B8", 25: "#BBA1399E", 50: "#BB9059B8", 75: "#FFD477E7", 100: "#FF9059B8"})
                    }
                }
            }

            Loader {
                anchors.fill: parent
                active: button.down

                sourceComponent: Rectangle {
                    Flash {
                        property: "color"
                        blue: "#FF0081FF"
                        rest: "#88000000"
                    }
                }
            }
        }
    }

    contentItem: Row {
        Picture {
            objectName: "btnimage"
            anchors.verticalCenter: parent.verticalCenter
            height: 50
            visible: button.key !== 0
            source: button.image

            // The glow around the key, under it.
            Loader {
                anchors.fill: parent
                z: -1
                active: button.hovered

                sourceComponent: Picture {
                    source: button.image
                    blur: 30

                    Pulse {
                        property: "tint"
                        frames: ({0: "#FF9059B8", 25: "#FFA1399E", 50: "#FF9059B8", 75: "#FFD477E7", 100: "#FF9059B8"})
                    }
                }
            }

            Loader {
                anchors.fill: parent
                active: button.down

                sourceComponent: Picture {
                    source: button.image

                    Flash {
                        property: "tint"
                        blue: "#EE0081FF"
                        rest: "#00000000"
                    }
                }
            }
        }

        TextBlock {
            objectName: "btntext"
            anchors.verticalCenter: parent.verticalCenter
            rightPadding: 10
            text: button.text
            rim: true
            font.family: "VT Narrow"
            font.pixelSize: 25
            font.weight: Font.Medium
            color: button.enabled ? "white" : "#888888"
        }
    }
}
