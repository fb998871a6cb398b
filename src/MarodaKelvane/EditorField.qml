import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane

// A number of an EditorListRow, in its column; the row gives it `index`. What is typed goes to the row at once and
// is taken when the field is left; a text that the column cannot hold shows the last value again. It has the cut,
// copy and paste menu of every text field. The edition adds the background.
T.TextField {
    id: field

    required property EditorListRow row
    // Its place among the row's numbers.
    required property int index
    readonly property string key: row.list.columnKeys[index + 1] ?? ""

    function shown() {
        return row.values[index] ?? "";
    }

    objectName: key
    x: row.nameWidth + index * row.columnWidth
    hoverEnabled: true
    selectByMouse: true
    persistentSelection: editMenu.shown
    // A number wider than the field shows its start, so that 0.7853982 does not read as 7853982.
    horizontalAlignment: contentWidth > width - leftPadding - rightPadding ? TextInput.AlignLeft : TextInput.AlignHCenter
    autoScroll: activeFocus
    verticalAlignment: TextInput.AlignVCenter
    text: shown()
    onTextEdited: row.list.typed(row.index, index, text)
    onEditingFinished: {
        row.list.finished();
        text = Qt.binding(shown);
    }
    onAccepted: row.list.accepted()
    onHoveredChanged: hovered ? row.list.cellEntered(field, key) : row.list.cellLeft(field)

    cursorDelegate: Caret {
        color: field.color
        visible: field.cursorVisible
    }

    EditMenuArea {
        id: editMenu

        editor: field
    }
}
