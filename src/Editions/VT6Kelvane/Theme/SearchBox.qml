import QtQuick
import UILibrary
import VT6Kelvane

// A search field: a dark box in a thin grey frame, with the grey placeholder while it is empty. `dialog` makes it
// the dialog's input field: narrower and without placeholder.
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
    color: Theme6.headerColor
    caretColor: Theme6.headerColor
    placeholderTextColor: "#777777"
    font.family: Theme6.bodyFont
    font.pixelSize: 20
    placeholderText: dialog ? "" : tag

    background: Rectangle {
        color: Theme6.boxColor
        border.color: Theme6.borderColor
        border.width: 2
    }
}
