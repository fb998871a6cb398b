import QtQuick
import UILibrary
import VT6Kelvane

// The dark box with its thin grey frame, 5 inside the control's edge, and the cream frame along that edge while
// `lit`.
Item {
    property bool lit
    property color fill: Theme6.boxColor

    anchors.fill: parent

    Rectangle {
        objectName: "btnborder"
        anchors.fill: parent
        visible: parent.lit
        color: "transparent"
        border.color: Theme6.textColor
        border.width: 3
    }

    Rectangle {
        Place.margin: [5, 5, 5, 5]
        color: parent.fill
        border.color: Theme6.borderColor
        border.width: 2
    }
}
