import QtQuick

// A blinking text cursor. A timer drives it, so that no frame is drawn between two blinks.
Rectangle {
    id: caret

    width: 1
    onXChanged: opacity = 1

    Timer {
        interval: 500
        repeat: true
        running: caret.visible
        onTriggered: caret.opacity = 1 - caret.opacity
    }
}
