import QtQuick
import UILibrary
import VT6Kelvane

// A section heading over its cream underline, both cut at the heading's right edge.
Item {
    property alias text: label.text

    Place.v: Place.Top
    height: 40
    clip: true

    TextBlock {
        id: label

        objectName: "btntext"
        leftPadding: 10
        rightPadding: 10
        font.family: Theme6.titleFont
        font.pixelSize: 24
        color: Theme6.headerColor
    }

    Rectangle {
        Place.h: Place.Left
        Place.v: Place.Bottom
        Place.margin: [0, 0, 0, 5]
        width: 990
        height: 3
        color: Theme6.headerColor
    }
}
