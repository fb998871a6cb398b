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

    // The letter's ink stands in the middle of the square, not its line, which this face makes far taller than its
    // capitals and sets them at the top of. At this size the tallest capital fills the square but for a pixel or two.
    TextMetrics {
        id: ink

        font.family: "VT Stamp"
        font.pixelSize: 58
        text: button.text
    }

    contentItem: Item {
        clip: true

        TextBlock {
            objectName: "btntext"
            x: (parent.width - ink.tightBoundingRect.width) / 2 - ink.tightBoundingRect.x
            y: (parent.height - ink.tightBoundingRect.height) / 2 - ink.tightBoundingRect.y - baselineOffset
            text: button.text
            font: ink.font
            color: button.hovered ? "#FF0000" : "black"
        }
    }
}
