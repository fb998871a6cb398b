import QtQuick
import MarodaKelvane

// The rows of the open editor, each a name and a number field per shown column. It tells the window base which
// column the pointer is on and hands what is typed to the rows. The edition gives the rows their look: its delegate
// is an EditorRow.
ListView {
    id: list

    required property KelvaneWindowBase base
    readonly property var editors: base.mainClass ? base.mainClass.editors : null
    // The help key of the name column, then those of the number columns.
    readonly property var columnKeys: editors ? editors.columnKeys : []

    function cellEntered(column) {
        base.TextBox_MouseEnter(columnKeys[column + 1] ?? "");
    }

    function cellLeft() {
        base.TextBox_MouseLeave();
    }

    model: editors ? editors.rows : null
    clip: true
    boundsBehavior: Flickable.StopAtBounds
}
