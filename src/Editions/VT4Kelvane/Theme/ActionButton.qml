import QtQuick
import UILibrary
import VT4Kelvane

// An action of the bottom bar or the dialog: the picture of its key and its caption on a dark band. The pointer
// turns band and glow from pink to purple, then pulses them; a press flashes band and key blue. The key is named by
// its scan code.
NavButton {
    id: button

    property int key

    Place.h: Place.Right
    Place.v: Place.Center
    height: 100
    image: key ? Theme4.keys + "tx_key_" + key + "_vt4.png" : ""

    // One colour of the glow around the key. It fades in or out over the first half second, or with `pulse` pulses
    // every two seconds after it: a picture's colour is worked out anew with each change, its opacity is not. The key
    // and the white shape of it under the key each cast the glow, so it lies twice.
    component Glow: Item {
        id: glow

        property color tint
        property bool pulse
        property var frames
        property real level

        anchors.fill: parent
        opacity: level

        Repeater {
            model: 2

            Picture {
                anchors.fill: parent
                source: button.image
                tint: glow.tint
                blur: 30
            }
        }

        KeyFrames on level {
            delay: glow.pulse ? 500 : 0
            duration: glow.pulse ? 2000 : 500
            loops: glow.pulse ? KeyFrames.Infinite : 1
            hold: !glow.pulse
            frames: glow.frames
        }
    }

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
        // The picture of the key, its glow under it and the tint of a press over it.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            // The pictures of Esc, Enter and Delete are twice as wide as those of the letters.
            width: button.key === 0 ? 0 : button.key === 1 || button.key === 28 || button.key === 211 ? 100 : 50
            height: 50

            Loader {
                anchors.fill: parent
                active: button.hovered

                sourceComponent: Item {
                    Glow {
                        tint: "#DA64D4"
                        frames: ({0: 1, 100: 0})
                    }

                    Glow {
                        tint: "#9059B8"
                        frames: ({0: 0, 100: 1})
                    }

                    Glow {
                        tint: "#A1399E"
                        pulse: true
                        frames: ({0: 0, 25: 1, 50: 0, 100: 0})
                    }

                    Glow {
                        tint: "#D477E7"
                        pulse: true
                        frames: ({0: 0, 50: 0, 75: 1, 100: 0})
                    }
                }
            }

            Picture {
                objectName: "btnimage"
                anchors.fill: parent
                source: button.image
            }

            Loader {
                anchors.fill: parent
                active: button.down

                sourceComponent: Picture {
                    property real level

                    source: button.image
                    tint: "#EE0081FF"
                    opacity: level

                    KeyFrames on level {
                        duration: 700
                        hold: true
                        frames: ({0: 1, 28.57: 1, 100: 0})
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
