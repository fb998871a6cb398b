import QtQuick
import UILibrary
import VT5Kelvane

// An action of the bottom row: the picture of its key and its text. The key is named by its scan code.
NavButton {
    id: button

    property int key

    Place.h: Place.Right
    Place.v: Place.Center
    height: 38
    image: key ? Theme5.keys + "tx_key_" + key + ".png" : ""

    contentItem: Row {
        spacing: 5

        Picture {
            height: 38
            visible: button.key !== 0
            source: button.image
        }

        TextBlock {
            objectName: "btntext"
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font.family: "VT Text"
            font.pixelSize: 22
            font.weight: Font.Medium
            color: !button.enabled ? "#888888" : button.hovered ? Theme5.mainColor : "#F5F5F5"
        }
    }
}
