import QtQuick
import QtQuick.Templates as T

// A thumb on a thin track, without arrows. Pressing the track turns a page. It shows only when there is more to see.
T.ScrollBar {
    id: bar

    property color trackColor
    property real trackThickness: 5
    property color thumbColor: "white"
    property real thumbThickness: 5
    property real thumbRadius
    property color thumbBorderColor: "transparent"
    property real thumbBorderWidth
    property real minimumThumb: 10
    // How thick the bar is; the thumb lies in its middle, on whole pixels: on a half one it drew a pixel thinner.
    property real band: thumbThickness
    readonly property real bandBefore: Math.ceil((band - thumbThickness) / 2)

    leftPadding: horizontal ? 0 : bandBefore
    rightPadding: horizontal ? 0 : band - thumbThickness - bandBefore
    topPadding: horizontal ? bandBefore : 0
    bottomPadding: horizontal ? band - thumbThickness - bandBefore : 0
    implicitWidth: thumbThickness + leftPadding + rightPadding
    implicitHeight: thumbThickness + topPadding + bottomPadding
    visible: size < 1
    minimumSize: Math.min(1, minimumThumb / Math.max(1, horizontal ? availableWidth : availableHeight))
    stepSize: size
    // Named once the bar is complete: a name in the thumb's own declaration made the page buttons' heights report a
    // binding loop.
    Component.onCompleted: contentItem.objectName = "thumb"

    contentItem: Rectangle {
        color: bar.thumbColor
        radius: bar.thumbRadius
        border.color: bar.thumbBorderColor
        border.width: bar.thumbBorderWidth
    }

    background: Item {
        Rectangle {
            x: bar.horizontal ? bar.leftPadding : bar.bandBefore + Math.floor((bar.thumbThickness - bar.trackThickness) / 2)
            y: bar.horizontal ? bar.bandBefore + Math.floor((bar.thumbThickness - bar.trackThickness) / 2) : bar.topPadding
            width: bar.horizontal ? bar.availableWidth : bar.trackThickness
            height: bar.horizontal ? bar.trackThickness : bar.availableHeight
            color: bar.trackColor
        }
    }

    component PageButton: T.AbstractButton {
        autoRepeat: true
        focusPolicy: Qt.NoFocus
    }

    PageButton {
        width: bar.horizontal ? bar.contentItem.x : bar.width
        height: bar.horizontal ? bar.height : bar.contentItem.y
        onPressed: bar.decrease()
    }

    PageButton {
        x: bar.horizontal ? bar.contentItem.x + bar.contentItem.width : 0
        y: bar.horizontal ? 0 : bar.contentItem.y + bar.contentItem.height
        width: bar.width - x
        height: bar.height - y
        onPressed: bar.increase()
    }
}
