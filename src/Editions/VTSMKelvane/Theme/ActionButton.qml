import QtQuick
import UILibrary
import VTSMKelvane

// An action of a bottom row: the picture of its key, then its text. The key is named by its scan code.
NavButton {
    id: button

    property int key

    Place.h: Place.Right
    Place.v: Place.Center
    height: 38
    image: key ? ThemeSM.key(key) : ""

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
            font.family: "VT Sans"
            font.pixelSize: 22
            font.weight: Font.Medium
            color: !button.enabled ? "#888888" : button.hovered ? ThemeSM.mainColor : ThemeSM.text
        }
    }
}
