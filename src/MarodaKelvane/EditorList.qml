import QtQuick
import QtQuick.Templates as T
import MarodaKelvane

// The rows of one editor, on the row model while that editor is open; they are made only as they come into view.
// The edition draws each row with an EditorListRow delegate and its fields with EditorField.
ListView {
    id: list

    required property KelvaneWindowBase base
    // The editor, by the tag of its chooser button: 0 rewards, 1 weapons, 2 sights.
    required property int editor
    readonly property var editors: base.mainClass?.editors ?? null
    readonly property bool open: editors !== null && editors.openEditor === editor
    // The key of the name column, then those of the number columns.
    readonly property var columnKeys: open ? editors.columnKeys : []
    property Item hoveredCell
    // The rows leave room for the scroll bar while it shows, so that it covers no field.
    readonly property real rowWidth: width - (T.ScrollBar.vertical?.visible ? T.ScrollBar.vertical.width : 0)

    // The pointer came onto a cell of a row. The next may tell of it before the last tells that the pointer left.
    function cellEntered(cell, key) {
        hoveredCell = cell;
        base.TextBox_MouseEnter(key);
    }

    function cellLeft(cell) {
        if (hoveredCell !== cell)
            return;
        hoveredCell = null;
        base.TextBox_MouseLeave();
    }

    function typed(row, column, text) {
        editors.rows.Type(row, column, text);
    }

    function finished() {
        editors?.rows.FinishTyping();
    }

    model: open ? editors.rows : null
    clip: true
    boundsBehavior: Flickable.StopAtBounds
}
