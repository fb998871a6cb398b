import QtQuick
import UILibrary
import VTSMKelvane

// An answer of the dialog: a bar in a dark grey frame whose pink frame, pulse and sweep come with the pointer.
NavButton {
    id: button

    Place.h: Place.Left
    Place.v: Place.Top
    width: 600
    height: 60

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: "#4D000000"
        }

        Loader {
            anchors.fill: parent
            active: button.hovered

            sourceComponent: Item {
                Pulse {
                    anchors.fill: parent
                }

                Sweep {
                    width: 1200
                    height: parent.height
                }
            }
        }

        Frame {
            border.color: button.hovered ? ThemeSM.mainColor : "#333333"
        }
    }

    contentItem: Item {
        Item {
            Place.margin: [10, 0, 10, 0]
            clip: true

            TextBlock {
                objectName: "btntext"
                anchors.centerIn: parent
                text: button.text
                font.family: "VT Sans"
                font.pixelSize: 30
                font.weight: Font.Bold
                color: ThemeSM.text
                shadow: ThemeSM.shadow
            }
        }
    }
}
