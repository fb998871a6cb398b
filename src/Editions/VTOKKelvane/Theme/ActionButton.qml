import QtQuick
import UILibrary
import VTOKKelvane

// An action of the bottom bar or the dialog: an outlined caption on the legend plate. When the pointer has rested on
// it for a moment, a label above it shows the picture of its key beside the caption. The key is named by its scan
// code.
NavButton {
    id: button

    property int key

    Place.h: Place.Right
    Place.v: Place.Center
    height: 42
    image: key ? ThemeOK.keys + "tx_key_" + key + "_vtok.png" : ""

    background: Plate {
        color: ThemeOK.stateColor(button, "white")
    }

    contentItem: TextBlock {
        objectName: "btntext"
        topPadding: 6
        leftPadding: 20
        rightPadding: 20
        text: button.text
        style: Text.Outline
        styleColor: "black"
        font.family: "VT Narrow"
        font.pixelSize: 23
        font.weight: Font.Medium
        color: ThemeOK.stateColor(button, "white")

        // Made only while the pointer is there.
        Loader {
            x: -20
            y: -60
            z: 100
            active: button.hovered

            sourceComponent: HintLabel {
                image: button.image
                text: button.text
            }
        }
    }
}
