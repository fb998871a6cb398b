import QtQuick
import StyleBase
import UILibrary

ButtonBase {
    id: button

    height: 20

    contentItem: Label {
        text: button.text
        color: "black"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: "#D3D3D3"
        radius: 5
        border.color: "black"
        border.width: 2
    }
}
