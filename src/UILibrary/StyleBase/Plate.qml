import QtQuick
import StyleBase

// The dark, orange-rimmed ground of fields, buttons and pop-ups.
Rectangle {
    color: Theme.field
    radius: 5
    border.color: Theme.accent

    Behavior on color {
        ColorAnimation {
            duration: 100
        }
    }
}
