import QtQuick
import UILibrary
import VT5Kelvane

// A search field in its amber frame, with the grey placeholder while it is empty. `dialog` makes it the dialog's
// input field: narrower, a little larger text and no placeholder.
KVTextBox {
    property bool dialog

    Place.h: Place.Left
    Place.v: Place.Top
    width: dialog ? 400 : 560
    height: 40
    leftPadding: 10
    rightPadding: 10
    color: "white"
    caretColor: "white"
    font.family: "VT Text"
    font.pixelSize: dialog ? 19 : 18
    font.weight: Font.Medium
    placeholderText: dialog ? "" : tag

    // What the placeholder says; the window puts in the localised text.
    property string tag

    background: Item {
        Picture {
            anchors.fill: parent
            stretch: Picture.Fill
            source: Theme5.texture("tx_dialogbutton_1.png")
        }
    }
}
