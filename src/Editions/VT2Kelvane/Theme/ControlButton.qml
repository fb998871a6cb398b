import QtQuick
import UILibrary

// A square button of one large stamped letter, cut at its edges, that turns red under the pointer. `update` puts it
// on the orange ground that tells of a new version.
ButtonBase {
    id: button

    property bool update

    Place.h: Place.Right
    Place.v: Place.Top
    width: 45
    height: 45

    background: Rectangle {
        visible: button.update
        color: "#FFA500"
    }

    // The letters stand on one line, placed so that the ink of the tallest of them fills the middle of the square:
    // this face makes its line far taller than its capitals and sets them at the top of it. At this size the tallest
    // letter fills the square but for a pixel or two.
    TextMetrics {
        id: tallest

        font.family: "VT Stamp"
        font.pixelSize: 58
        text: "DITSPX?"
    }

    TextMetrics {
        id: ink

        font: tallest.font
        text: button.text
    }

    contentItem: Item {
        clip: true

        TextBlock {
            // Where the line lies in the square, and how low this letter may stand in it: a mark that hangs below the
            // line, the underscore, is raised to rest on the square's foot.
            readonly property real line: (parent.height - tallest.tightBoundingRect.height) / 2
                                         - tallest.tightBoundingRect.y
            readonly property real lowest: parent.height - 1 - ink.tightBoundingRect.y - ink.tightBoundingRect.height

            objectName: "btntext"
            x: (parent.width - ink.tightBoundingRect.width) / 2 - ink.tightBoundingRect.x
            y: Math.round(Math.min(line, lowest)) - baselineOffset
            text: button.text
            font: ink.font
            color: button.hovered ? "#FF0000" : "black"
        }
    }
}
