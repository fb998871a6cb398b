import QtQuick

// One row of an EditorList, with its data: the name, whether it was edited before, and the text of each column.
// `column` -1 is the name.
Item {
    required property int index
    required property string name
    required property bool edited
    required property var values
    readonly property var list: ListView.view

    function enterCell(column) {
        if (column < 0)
            list.base.TextBox_MouseEnter(list.columnKeys[0] ?? "");
        else
            list.cellEntered(column);
    }

    function leaveCell() {
        list.cellLeft();
    }

    // Notes what the field of `column` holds while the user types, and takes it when the field is left.
    function type(column, text) {
        list.model.Type(index, column, text);
    }

    function finish() {
        list.model.FinishTyping();
    }
}
