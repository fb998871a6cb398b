import QtQuick
import UILibrary
import VTSMKelvane

// A search field in its pink frame, with the grey placeholder while it is empty. `dialog` makes it the dialog's
// input field: narrower, a little smaller text and no placeholder.
KVTextBox {
    property bool dialog
    // What the placeholder says; the window puts in the localised text.
    property string tag

    Place.h: Place.Left
    Place.v: Place.Top
    width: dialog ? 400 : 560
    height: 50
    leftPadding: 15
    rightPadding: 15
    color: "white"
    caretColor: "white"
    font.family: "VT Sans"
    font.pixelSize: dialog ? 20 : 21
    font.weight: Font.Medium
    placeholderText: dialog ? "" : tag

    background: Item {
        Frame {}
    }
}
