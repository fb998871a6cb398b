import QtQuick
import StyleBase
import UILibrary

// Half a ring that turns about `centre` while it is shown.
Glyph {
    required property point centre
    required property real radius
    required property real thickness

    x: centre.x - width / 2
    y: centre.y - height / 2
    width: 2 * radius + thickness
    height: width
    viewBox: Qt.rect(-width / 2, -height / 2, width, height)
    path: `M${radius} 0A${radius} ${radius} 0 0 1 ${-radius} 0`
    stroke: thickness
    color: Theme.accent

    KeyFrames on rotation {
        duration: 1000
        loops: KeyFrames.Infinite
        to: 360
    }
}
