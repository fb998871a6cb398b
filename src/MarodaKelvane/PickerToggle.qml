import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane

// A check box of the pickers.
T.CheckBox {
    id: toggle

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 28
    leftPadding: 26
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    indicator: Rectangle {
        x: 2
        y: (toggle.height - height) / 2
        width: 18
        height: 18
        radius: 2
        color: toggle.down ? toggle.palette.midlight : toggle.palette.base
        border.color: toggle.visualFocus || toggle.hovered ? toggle.palette.highlight : toggle.palette.mid

        Glyph {
            anchors.centerIn: parent
            width: 12
            height: 12
            visible: toggle.checked
            path: "M 1 6 L 5 10 L 11 2"
            viewBox: Qt.rect(0, 0, 12, 12)
            stroke: 2
            color: toggle.palette.text
        }
    }

    contentItem: Text {
        text: toggle.text
        font: toggle.font
        color: toggle.palette.windowText
        verticalAlignment: Text.AlignVCenter
    }
}
