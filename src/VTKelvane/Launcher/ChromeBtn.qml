import QtQuick
import UILibrary

// A button of the title strip.
ButtonBase {
    id: button

    property alias glyph: icon.path
    property real glyphSize

    Place.h: Place.Right
    Place.v: Place.Top
    width: 50
    height: 35

    background: Rectangle {
        color: button.down ? "#111111" : button.hovered ? "#333333" : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: 100
            }
        }
    }

    Glyph {
        id: icon

        Place.at: ({width: button.glyphSize, height: button.glyphSize})
        color: "#CCCCCC"
    }
}
