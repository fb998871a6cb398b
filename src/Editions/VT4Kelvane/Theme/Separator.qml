import QtQuick
import UILibrary
import VT4Kelvane

// The thin upright line between the list and the right-hand column.
Picture {
    Place.h: Place.Left
    Place.margin: [610, 90, 0, 70]
    width: 10
    stretch: Picture.Fill
    source: Theme4.texture("pc_mm_line.png")
}
