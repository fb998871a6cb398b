import QtQuick
import UILibrary
import MarodaKelvane

// A number of an EditorListRow, in its column; the row gives it `index`. What is typed goes to the row at once and
// is taken when the field is left; a text that the column cannot hold shows the last value again. The edition adds
// the background.
KVTextBox {
    id: field

    required property EditorListRow row
    // Its place among the row's numbers.
    required property int index
    readonly property string key: row.list.columnKeys[index + 1] ?? ""
    // The edition's size of the digits; a number too wide for the field at that size is set smaller, so that it
    // shows whole inside the frame.
    property int textSize: 16
    readonly property int smallestTextSize: 11
    readonly property real room: width - leftPadding - rightPadding

    function shown() {
        return row.values[index] ?? "";
    }

    objectName: key
    // On a whole pixel: a frame at a fraction of one loses its left edge to the clip.
    x: Math.round(row.nameWidth + index * row.columnWidth)
    hoverEnabled: true
    font.pixelSize: Math.max(smallestTextSize, Math.min(textSize, Math.floor(textSize * room / Math.max(1, full.advanceWidth))))
    // Centred, a number wider than the field lost its first digit as well as its last.
    horizontalAlignment: contentWidth > room ? TextInput.AlignLeft : TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    text: shown()
    // A number wider than the field shows from its first digit and is cut at the right, unless it is being typed in.
    onTextChanged: {
        if (!activeFocus)
            cursorPosition = 0;
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            cursorPosition = 0;
    }
    // A text that is set puts the cursor after it, and the field shows what is around the cursor.
    Component.onCompleted: cursorPosition = 0
    onTextEdited: row.list.typed(row.index, index, text)
    onEditingFinished: {
        row.list.finished();
        text = Qt.binding(shown);
    }
    onHoveredChanged: hovered ? row.list.cellEntered(field, key) : row.list.cellLeft(field)

    TextMetrics {
        id: full

        font.family: field.font.family
        font.weight: field.font.weight
        font.pixelSize: field.textSize
        text: field.text
    }
}
