import QtQuick
import UILibrary
import VT4Kelvane

// A square one-letter button of the window's corner, the tool menu and the panels. `update` makes it the orange one
// that tells of a new version.
ButtonBase {
    id: button

    property bool update

    Place.h: Place.Right
    Place.v: Place.Top
    width: 40
    height: 40

    background: Rectangle {
        color: button.update ? "#FFA500" : "#4D000000"

        Loader {
            anchors.fill: parent
            active: button.hovered

            sourceComponent: HoverLayers {
                pressed: button.down
            }
        }
    }

    contentItem: Item {
        clip: true

        TextBlock {
            objectName: "btntext"
            anchors.centerIn: parent
            text: button.text
            font.family: "Vantrel"
            font.pixelSize: 25
            font.bold: true
            color: "white"
        }
    }
}
