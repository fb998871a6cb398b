import QtQuick
import UILibrary
import VTOKKelvane

// A square one-character button on a narrow legend plate. `update` makes it the orange one that tells of a new
// version.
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
            color: button.update ? "#FFA500" : "#01000000"
        }

        Plate {
            width: parent.width
            middleWidth: button.contentItem.implicitWidth + 10
            overhang: 2
            color: ThemeOK.pointerColor(button, "white")
        }
    }

    contentItem: TextBlock {
        objectName: "btntext"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        clip: true
        text: button.text
        font.family: "VT Text"
        font.pixelSize: 25
        font.bold: true
        color: ThemeOK.pointerColor(button, "white")
    }
}
