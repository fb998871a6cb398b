import QtQuick
import UILibrary
import VTSMKelvane

// A square one-character button of the window's corner and of the tool menu. `update` makes it the orange one that
// tells of a new version, whose character stays white.
ButtonBase {
    id: button

    property bool update

    Place.h: Place.Right
    Place.v: Place.Top
    width: 40
    height: 40

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: button.update ? "#FFA500" : "#4D000000"
        }

        // What the pointer brings, made only while it is there.
        Loader {
            anchors.fill: parent
            active: button.hovered

            sourceComponent: Item {
                Pulse {
                    anchors.fill: parent
                    middle: [0.5, 0.5]
                }

                Frame {}
            }
        }
    }

    contentItem: Item {
        clip: true

        TextBlock {
            objectName: "btntext"
            anchors.centerIn: parent
            text: button.text
            font.family: "VT Sans"
            font.pixelSize: 25
            font.weight: Font.Medium
            color: button.update ? "white" : button.hovered ? ThemeSM.mainColor : ThemeSM.text
        }
    }
}
