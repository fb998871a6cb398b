import QtQuick
import UILibrary
import VT5Kelvane

// An answer of the dialog: a dark bar whose frame, glow and stamps come with the pointer, and a sheen that sweeps once.
NavButton {
    id: button

    Place.h: Place.Left
    Place.v: Place.Top
    width: 400
    height: 40

    background: Rectangle {
        color: "#4D000000"

        Loader {
            anchors.fill: parent
            active: button.hovered

            sourceComponent: Item {
                clip: true

                Glow {
                    anchors.fill: parent
                }

                Sheen {
                    width: 800
                    height: parent.height
                    from: -150
                }

                Picture {
                    anchors.fill: parent
                    stretch: Picture.Fill
                    source: Theme5.texture("tx_dialogbutton_1.png")
                }

                Pulse {
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [1, 1, 0, 0]
                    height: 30
                    duration: 2000
                    source: Theme5.texture("tx_stamp_01.png")
                }

                Pulse {
                    Place.h: Place.Right
                    Place.v: Place.Bottom
                    Place.margin: [0, 0, 2, 2]
                    height: 24
                    duration: 2000
                    delay: 1000
                    source: Theme5.texture("tx_stamp_02.png")
                }

                Pulse {
                    Place.h: Place.Left
                    Place.v: Place.Bottom
                    Place.margin: [2, 0, 0, 2]
                    height: 30
                    duration: 2000
                    delay: 2000
                    source: Theme5.texture("tx_stamp_05.png")
                }

                Pulse {
                    Place.h: Place.Left
                    Place.v: Place.Center
                    Place.margin: [2, 0, 0, 0]
                    height: 40
                    duration: 2000
                    delay: 3000
                    source: Theme5.texture("tx_stamp_03.png")
                }
            }
        }
    }

    contentItem: Item {
        clip: true

        TextBlock {
            objectName: "btntext"
            anchors.centerIn: parent
            text: button.text
            font.family: "VTZ"
            font.pixelSize: 22
            color: "#F5F5F5"
        }
    }
}
