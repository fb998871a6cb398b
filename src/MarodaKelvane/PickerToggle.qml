import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane

// A check box of the pickers.
T.CheckBox {
    id: toggle

    required property PickerStyle look

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 34
    leftPadding: 34
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    font.family: look.bodyFont
    font.pixelSize: 18

    indicator: Rectangle {
        x: 2
        y: (toggle.height - height) / 2
        width: 22
        height: 22
        radius: Math.min(3, toggle.look.radius)
        color: toggle.look.field
        border.color: toggle.visualFocus || toggle.hovered ? toggle.look.accent : toggle.look.frame
        border.width: toggle.visualFocus ? 2 : 1

        Glyph {
            anchors.centerIn: parent
            width: 14
            height: 14
            visible: toggle.checked
            path: "M 1 7 L 5 12 L 13 2"
            viewBox: Qt.rect(0, 0, 14, 14)
            stroke: 2.5
            color: toggle.look.accent
        }
    }

    contentItem: Text {
        text: toggle.text
        font: toggle.font
        color: toggle.hovered ? toggle.look.accent : toggle.look.text
        verticalAlignment: Text.AlignVCenter
    }
}
