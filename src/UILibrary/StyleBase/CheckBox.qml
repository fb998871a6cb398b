import QtQuick
import QtQuick.Templates as T
import StyleBase
import UILibrary

T.CheckBox {
    id: box

    implicitWidth: implicitContentWidth + leftPadding
    implicitHeight: 30
    leftPadding: text === "" ? 30 : 36
    hoverEnabled: enabled

    indicator: Plate {
        width: 30
        height: 30
        radius: 0
        color: box.down ? Theme.accent : box.hovered ? Theme.hover : Theme.field
        opacity: box.enabled ? 1 : Theme.disabledOpacity

        Glyph {
            Place.margin: [1, 0, 0, 0]
            width: 15
            height: 15
            visible: box.checked
            path: "M 0 0 L 15 15 M 0 15 L 15 0"
            stroke: 2
            color: Theme.accent
        }
    }

    contentItem: ParamsListText {
        text: box.text
        verticalAlignment: Text.AlignVCenter
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
