import QtQuick
import UILibrary
import VT2Kelvane

// A button of the dialog note: a lighter halftone bar with light text. The row of the note places it.
NavButton {
    id: button

    width: 250
    height: 30

    background: Picture {
        objectName: "btnimagesh"
        anchors.fill: parent
        stretch: Picture.Fill
        source: Theme2.texture("halftone_title_bar.png")
        tint: button.pressed ? "#93815E" : button.hovered ? "#6A5C42" : "#4D3E30"
    }

    contentItem: Item {
        KVTextBlock {
            objectName: "btntext"
            anchors.centerIn: parent
            capitalText: button.text
            font.family: "VT Narrow"
            font.pixelSize: 22
            font.weight: Font.Bold
            color: "#C4B698"
        }
    }
}
