import QtQuick

// One row of an EditorList, with its data: the name, whether it was edited before, and the text of each column.
// `column` -1 is the name.
Item {
    required property int index
    required property string name
    required property bool edited
    required property var values
    readonly property var list: ListView.view
    // What the row is found by.
    readonly property string text: name

    function enterCell(column) {
        list.base.TextBox_MouseEnter(key(column));
    }

    // The help key of a column, which also names its fields.
    function key(column) {
        return list.columnKeys[column + 1] ?? "";
    }

    function leaveCell() {
        list.base.TextBox_MouseLeave();
    }

    // Notes what the field of `column` holds while the user types, and takes it when the field is left.
    function type(column, text) {
        list.model.Type(index, column, text);
    }

    function finish() {
        list.model.FinishTyping();
    }
}
