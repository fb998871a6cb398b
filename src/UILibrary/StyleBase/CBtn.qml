import QtQuick
import StyleBase
import UILibrary

// The button of dialogs and panels.
ButtonBase {
    id: button

    Place.margin: [0, 0, 0, 10]
    width: 200
    height: 38
    padding: 4

    contentItem: ParamsListText {
        text: button.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }

    background: Plate {
        color: button.down ? Theme.accent : button.hovered ? Theme.hover : Theme.field
    }
}
