import QtQuick
import QtQuick.Templates as T
import StyleBase

T.ToolTip {
    id: tip

    x: (parent.width - width) / 2
    y: parent.height + 3
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 6
    margins: 3
    delay: 400

    contentItem: ParamsListText {
        text: tip.text
    }

    background: Plate {}
}
