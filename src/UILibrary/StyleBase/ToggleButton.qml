import QtQuick
import StyleBase
import UILibrary

ButtonBase {
    id: button

    checkable: true
    padding: 5
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Label {
        text: button.text
        color: Theme.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: button.checked || button.down ? "transparent" : Theme.controlMid
        border.color: button.checked || button.hovered ? Theme.borderMid : Theme.borderLow
    }
}
