import QtQuick
import UILibrary
import VTSMKelvane

// A choice of the editor chooser: a bare line of text that grows and turns pink under the pointer.
ButtonBase {
    id: button

    Place.h: Place.Center
    Place.v: Place.Top
    width: 350
    height: 60

    contentItem: Item {
        TextBlock {
            objectName: "btntext"
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font.family: "VT Sans"
            font.pixelSize: button.hovered ? 28 : 24
            font.weight: Font.Bold
            color: button.hovered ? ThemeSM.mainColor : ThemeSM.softText
            shadow: ThemeSM.shadow
        }
    }
}
