import QtQuick
import UILibrary
import VT2Kelvane

// A typewritten field on a brush stroke, with its tag as the placeholder while it is empty.
KVTextBox {
    id: box

    // What the placeholder says; the window puts in the localised text.
    property string tag

    Place.h: Place.Left
    Place.v: Place.Top
    width: 560
    height: 40
    leftPadding: 15
    rightPadding: 15
    topPadding: 6
    color: "black"
    caretColor: "black"
    selectionColor: "#B3A889"
    selectedTextColor: "black"
    placeholderTextColor: Theme2.mainColor
    font.family: "VT Typewriter"
    font.pixelSize: 22
    font.weight: Font.Medium
    placeholderText: tag

    // The stroke repeats along the field from its left edge, each tile starting where the one before it ends (the
    // picture thins out at its right end into the bristles of its start, so that the tiles run on as one stroke); it
    // ends in the ragged edge with which it starts, turned round, and not in a straight cut.
    background: Item {
        readonly property int capWidth: 20

        Item {
            width: parent.width - parent.capWidth
            height: parent.height
            clip: true

            Repeater {
                model: Math.ceil(box.width / 300)

                Stroke {
                    required property int index

                    x: index * 300
                }
            }
        }

        Item {
            x: parent.width - parent.capWidth
            width: parent.capWidth
            height: parent.height
            clip: true

            Stroke {
                x: parent.width - width
                transform: Scale {
                    origin.x: 150
                    xScale: -1
                }
            }
        }
    }

    component Stroke: Picture {
        width: 300
        height: 40
        alignment: Qt.AlignHCenter | Qt.AlignBottom
        source: Theme2.texture("brush_stroke.png")
    }
}
