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
    // The typed text stands a little low, the placeholder in the middle of the field.
    topPadding: 6
    placeholderTop: 0
    color: "black"
    caretColor: "black"
    selectionColor: "#B3A889"
    selectedTextColor: "black"
    placeholderTextColor: Theme2.mainColor
    font.family: "VT Typewriter"
    font.pixelSize: 22
    font.weight: Font.Medium
    placeholderText: tag

    // The stroke in tiles of 300 × 40, laid from the field's left edge to its right, where the last one is cut. The
    // picture's bristles run on from its right end into its left, so the tiles read as one stroke.
    background: Item {
        clip: true

        Repeater {
            model: Math.ceil(box.width / 300)

            Picture {
                required property int index

                x: index * 300
                width: 300
                height: 40
                alignment: Qt.AlignHCenter | Qt.AlignBottom
                source: Theme2.texture("brush_stroke.png")
            }
        }
    }
}
