import QtQuick
import QtQuick.Templates as T
import StyleBase

T.ItemDelegate {
    id: item

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: 3
    verticalPadding: 2
    hoverEnabled: true

    contentItem: Label {
        text: item.text
        color: item.highlighted ? "black" : "white"
    }

    background: Rectangle {
        color: item.highlighted ? Theme.accent : "transparent"
        radius: 5
        border.color: item.hovered ? Theme.accent : "transparent"
    }
}
