import QtQuick
import UILibrary
import VT3Kelvane

// A square one-letter button on its steel plate; the letter lights up under the pointer. `update` makes it the orange
// one that tells of a new version.
ButtonBase {
    id: button

    property bool update

    Place.h: Place.Right
    Place.v: Place.Top
    width: 45
    height: 45

    background: Item {
        Rectangle {
            anchors.fill: parent
            visible: button.update
            color: "#FFA500"
        }

        Picture {
            anchors.fill: parent
            visible: !button.update
            stretch: Picture.Fill
            source: Theme3.texture("tx_btn_control.png")
        }
    }

    contentItem: Item {
        clip: true

        TextBlock {
            objectName: "btntext"
            anchors.centerIn: parent
            text: button.text
            shadow: Qt.point(0, 3)
            font.family: "Vantrel 3 Title"
            font.pixelSize: button.update ? 40 : 35
            color: button.hovered ? Theme3.mainColor : Theme3.ink
        }
    }
}
