import QtQuick
import QtQuick.Templates as T
import MarodaKelvane

// A button of the pickers, in the desktop's plain colours.
T.Button {
    id: button

    implicitWidth: Math.max(96, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 32
    leftPadding: 14
    rightPadding: 14
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.palette.buttonText
        opacity: button.enabled ? 1 : 0.4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 3
        color: button.down ? button.palette.mid : button.hovered && button.enabled ? button.palette.light
                                                                                    : button.palette.button
        border.color: button.visualFocus ? button.palette.highlight : button.palette.mid
    }
}
