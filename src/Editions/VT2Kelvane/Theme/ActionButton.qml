import QtQuick
import UILibrary
import VT2Kelvane

// A command on a halftone bar with its caption in title case. `dialog` makes it a dialog's button: narrower, on a
// lighter bar with light text, placed from the top left.
NavButton {
    id: button

    property bool dialog

    Place.h: dialog ? Place.Left : Place.Right
    Place.v: dialog ? Place.Top : Place.Center
    width: dialog ? 250 : 300
    height: 30

    background: Picture {
        objectName: "btnimagesh"
        anchors.fill: parent
        stretch: Picture.Fill
        source: Theme2.texture("halftone_title_bar.png")
        tint: button.dialog ? (button.pressed ? "#93815E" : button.hovered ? "#6A5C42" : "#4D3E30")
                            : (button.pressed ? "#5B452C" : button.hovered ? "#3E2E1B" : "#261A12")
    }

    contentItem: Item {
        KVTextBlock {
            objectName: "btntext"
            anchors.centerIn: parent
            capitalText: button.text
            font.family: "VT Narrow"
            font.pixelSize: 22
            font.weight: Font.Bold
            color: button.dialog ? "#C4B698" : button.enabled ? "#987146" : "#555555"
        }
    }
}
