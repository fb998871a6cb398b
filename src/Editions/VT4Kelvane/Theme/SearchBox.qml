import QtQuick
import UILibrary

// A search field in its pink frame, with the grey placeholder while it is empty. `dialog` makes it the dialog's
// input field: smaller, a little taller and without placeholder.
KVTextBox {
    property bool dialog
    // What the placeholder says; the window puts in the localised text.
    property string tag

    Place.h: Place.Left
    Place.v: Place.Top
    width: dialog ? 400 : 560
    height: dialog ? 50 : 45
    leftPadding: 15
    rightPadding: 15
    placeholderIndent: 20
    color: "white"
    caretColor: "white"
    font.family: "VT Narrow"
    font.pixelSize: dialog ? 20 : 21
    font.weight: Font.Medium
    placeholderText: dialog ? "" : tag

    background: Shade {
        thickness: 4
        colors: ["#FFFF71E0", "#FFAA3785"]
    }
}
