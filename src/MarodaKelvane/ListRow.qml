import QtQuick
import UILibrary
import MarodaKelvane

// One row of a ButtonList, with its data. An edition's row draws itself on this, by `isHeader` and the two states.
ButtonBase {
    id: row

    required property int index
    required property string buttonContent
    required property string buttonID
    required property real stlCompleted
    required property real stlDisabled
    required property string buttonStyle
    required property bool buttonIsCollapsed
    readonly property bool isHeader: buttonStyle === "ListButtonHeader"
    readonly property var list: ListView.view
    readonly property bool isCurrent: list.currentID !== "" && list.currentID === buttonID

    text: buttonContent
    tag: buttonID
    onClicked: list.rowClicked(tag)
    onHoveredChanged: {
        if (hovered)
            list.rowEntered(tag);
    }

    LivePart {
        item: row
        scene: row.list.scene ?? null
        clip: row.list
        moving: row.hovered && (row.list.scene?.livePartsAllowed ?? false)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton | Qt.MiddleButton
        onDoubleClicked: row.list.rowPressedTwice(row.tag)
    }
}
