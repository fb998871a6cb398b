import QtQuick

// A blinking text cursor. A timer drives it, so that no frame is drawn between two blinks. As on the desktop, it stops
// blinking after 10 s without typing and stays shown, so that a window left with a focused field rests.
Rectangle {
    id: caret

    // The blinks left before it stays shown: an even number, so that it ends shown.
    property int blinksLeft: 20

    function wake() {
        opacity = 1;
        blinksLeft = 20;
    }

    width: 1
    onXChanged: wake()
    onVisibleChanged: wake()

    Timer {
        interval: 500
        repeat: true
        running: caret.visible && caret.blinksLeft > 0
        onTriggered: {
            caret.opacity = 1 - caret.opacity;
            --caret.blinksLeft;
        }
    }
}
