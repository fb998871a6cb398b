import QtQuick
import UILibrary
import VT3Kelvane

// A field on a dark, mostly clear ground. `dialog` makes it the dialog's input field: wider, without placeholder.
KVTextBox {
    property bool dialog
    // What the placeholder says; the window puts in the localised text.
    property string tag

    Place.h: Place.Left
    Place.v: Place.Top
    width: dialog ? 580 : 560
    height: 40
    leftPadding: 15
    rightPadding: 15
    // The typed text stands a little low, the placeholder in the middle of the field.
    topPadding: 6
    placeholderTop: 0
    color: "white"
    caretColor: "#B8C7CF"
    placeholderTextColor: Theme3.mainColor
    font.family: "VT Narrow"
    font.pixelSize: 22
    font.weight: Font.Medium
    placeholderText: dialog ? "" : tag

    background: Rectangle {
        color: "#33000000"
    }
}
