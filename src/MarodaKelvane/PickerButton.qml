import QtQuick
import QtQuick.Templates as T
import MarodaKelvane

// A button of the pickers, in the edition's colours: framed at rest, filled with the accent under the pointer.
T.Button {
    id: button

    required property PickerStyle look
    readonly property bool lit: (hovered || down) && enabled

    implicitWidth: Math.max(140, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 44
    leftPadding: 20
    rightPadding: 20
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    font.family: look.bodyFont
    font.pixelSize: 19

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.lit ? button.look.buttonHoverText : button.look.text
        opacity: button.enabled ? 1 : 0.4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: button.look.radius
        color: button.lit ? button.look.accent : button.look.field
        opacity: button.down ? 0.8 : 1
        border.color: button.visualFocus || button.lit ? button.look.accent : button.look.frame
        border.width: button.visualFocus ? 2 : 1
    }
}
