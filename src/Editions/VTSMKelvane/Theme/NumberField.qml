import QtQuick
import UILibrary
import VTSMKelvane

// A number of an editor row, typed in place in its thin pink frame. Its text is always white, whatever the
// system's colours.
KVTextBox {
    Place.h: Place.Left
    Place.v: Place.Top
    width: 70
    height: 30
    leftPadding: 5
    rightPadding: 5
    horizontalAlignment: TextInput.AlignHCenter
    color: "white"
    caretColor: "white"
    font.family: "VT Sans"
    fittedPixelSize: 16
    font.weight: Font.Medium

    background: Item {
        Frame {
            thickness: 1
        }
    }
}
