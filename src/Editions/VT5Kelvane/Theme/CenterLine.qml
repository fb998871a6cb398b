import QtQuick
import UILibrary
import VT5Kelvane

// The upright line between the list and the description.
Picture {
    Place.h: Place.Left
    Place.v: Place.Top
    Place.margin: [250, 450, 0, 0]
    width: 720
    height: 10
    rotation: 90
    source: Theme5.texture("tx_center_line.png")
}
