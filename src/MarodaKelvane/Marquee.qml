pragma Singleton
import QtQuick

// How far a row's text scrolls to show its end.
QtObject {
    // Nothing for a text narrower than `room`; else the offset that brings its end to `end` from where it began.
    function offset(width, room, end) {
        return width < room ? 0 : end - width;
    }
}
