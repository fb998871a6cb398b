import QtQuick
import UILibrary
import VT2Kelvane

// A command on a dark halftone bar with its caption in title case.
NavButton {
    id: button

    Place.h: Place.Right
    Place.v: Place.Center
    width: 300
    height: 30

    background: Picture {
        objectName: "btnimagesh"
        anchors.fill: parent
        stretch: Picture.Fill
        source: Theme2.texture("halftone_title_bar.png")
        tint: button.pressed ? "#5B452C" : button.hovered ? "#3E2E1B" : "#261A12"
    }

    contentItem: Item {
        KVTextBlock {
            objectName: "btntext"
            anchors.centerIn: parent
            capitalText: button.text
            font.family: "VT Narrow"
            font.pixelSize: 22
            font.weight: Font.Bold
            color: button.enabled ? "#987146" : "#555555"
        }
    }
}
