import QtQuick
import UILibrary
import VT6Kelvane

// A square one-letter button of the window's corner and of the tool menu. `update` makes it the orange one that
// tells of a new version.
ButtonBase {
    id: button

    property bool update

    Place.h: Place.Right
    Place.v: Place.Top
    width: 50
    height: 50

    background: Box {
        lit: button.hovered
        fill: button.update ? "#FFA500" : Theme6.boxColor
    }

    contentItem: Item {
        TextBlock {
            objectName: "btntext"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 3
            text: button.text
            font.family: Theme6.titleFont
            font.pixelSize: 28
            color: Theme6.headerColor
        }
    }
}
