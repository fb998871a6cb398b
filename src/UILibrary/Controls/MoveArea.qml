import QtQuick

// Stands in for the title bar of a frameless window: dragging it moves the window.
MouseArea {
    cursorShape: pressed ? Qt.SizeAllCursor : Qt.ArrowCursor
    onPressed: Window.window.startSystemMove()
}
