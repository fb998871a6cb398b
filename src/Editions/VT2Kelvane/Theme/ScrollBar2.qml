import QtQuick
import QtQuick.Templates as T
import UILibrary
import VT2Kelvane

// A brush stroke with an arrow at each end and a round knob of fixed size that travels along it. Pressing the stroke
// above or below the knob turns a page; the arrows only mark the ends.
T.ScrollBar {
    id: bar

    // The room that the knob travels in, below the top arrow and above the bottom one.
    readonly property real travel: height - 70 - 30

    function moveKnobTo(y) {
        if (size < 1)
            position = Math.max(0, Math.min(1, (y - 35) / Math.max(1, travel))) * (1 - size);
    }

    implicitWidth: 30
    width: 30
    visible: size < 1 && orientation === Qt.Vertical
    stepSize: size

    contentItem: Item {}

    background: Item {
        Picture {
            Place.v: Place.Top
            Place.margin: [0, -3, 0, 0]
            width: 30
            height: 30
            rotation: 90
            source: Theme2.texture("slider_arrow.png")
        }

        // The tall stroke at its own size, laid from the top left down the track, every second one upside down so
        // that each carries on where the one above it ends.
        Item {
            Place.margin: [0, 35, 0, 35]
            clip: true

            Repeater {
                model: Math.ceil(parent.height / 256)

                Picture {
                    required property int index

                    y: index * 256
                    width: 33
                    height: 256
                    stretch: Picture.Fill
                    source: Theme2.texture("brush_stroke_.png")
                    transform: Scale {
                        origin.y: 128
                        yScale: index % 2 ? -1 : 1
                    }
                }
            }
        }

        // A dab of the stroke where each arrow meets it.
        Picture {
            Place.v: Place.Top
            Place.margin: [0, 27, 0, 0]
            width: 15
            height: 10
            stretch: Picture.UniformToFill
            source: Theme2.texture("brush_stroke.png")
        }

        Picture {
            Place.v: Place.Bottom
            Place.margin: [0, 0, 0, 27]
            width: 15
            height: 10
            stretch: Picture.UniformToFill
            source: Theme2.texture("brush_stroke.png")
        }

        Picture {
            Place.v: Place.Bottom
            Place.margin: [2, 0, 0, -3]
            width: 30
            height: 30
            rotation: 270
            source: Theme2.texture("slider_arrow.png")
        }
    }

    // An arrow and the room around it take the press and do nothing, so that the bar does not jump to that end.
    component End: MouseArea {
        width: bar.width
        height: 35
    }

    End {
        objectName: "scrollUp"
    }

    End {
        objectName: "scrollDown"
        y: bar.height - height
    }

    component PageButton: T.AbstractButton {
        autoRepeat: true
        focusPolicy: Qt.NoFocus
    }

    PageButton {
        objectName: "PART_PageUpButton"
        y: 35
        width: bar.width
        height: Math.max(0, knob.y - 35)
        onPressed: bar.decrease()
    }

    PageButton {
        objectName: "PART_PageDownButton"
        y: knob.y + knob.height
        width: bar.width
        height: Math.max(0, bar.height - 35 - y)
        onPressed: bar.increase()
    }

    Item {
        id: knob

        y: 35 + (bar.size < 1 ? bar.position / (1 - bar.size) : 0) * bar.travel
        width: 30
        height: 30

        Picture {
            x: -3
            y: -10
            width: 40
            height: 40
            stretch: Picture.Fill
            source: Theme2.texture("slider_knob.png")
        }

        MouseArea {
            property real grab

            anchors.fill: parent
            onPressed: mouse => grab = mouse.y
            onPositionChanged: mouse => bar.moveKnobTo(mapToItem(bar, 0, mouse.y).y - grab)
        }
    }
}
