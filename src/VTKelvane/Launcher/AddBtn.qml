import QtQuick
import StyleBase
import UILibrary

// The quick-save button at the right end of a tile. Its text is its tool tip.
ButtonBase {
    id: button

    Place.h: Place.Right
    width: 50

    background: Rectangle {
        color: button.hovered ? "black" : "#55000000"

        Behavior on color {
            ColorAnimation {
                duration: 100
            }
        }
    }

    Glyph {
        Place.at: ({width: 30, height: 30})
        path: Glyphs.plus
    }

    ToolTip {
        visible: button.hovered
        text: button.text
    }
}
