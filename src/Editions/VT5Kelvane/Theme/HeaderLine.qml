import QtQuick
import UILibrary
import VT5Kelvane

// A section heading over its line.
Item {
    property alias text: label.text

    Place.v: Place.Top
    height: 35
    clip: true

    TextBlock {
        id: label

        objectName: "btntext"
        width: parent.width
        height: 35
        font.family: "VTZ"
        font.pixelSize: 23
        color: "white"
        elide: Text.ElideRight
    }

    Picture {
        Place.h: Place.Center
        Place.v: Place.Bottom
        width: 940
        stretch: Picture.Fill
        height: 8
        source: Theme5.texture("tx_header_line.png")
    }
}
