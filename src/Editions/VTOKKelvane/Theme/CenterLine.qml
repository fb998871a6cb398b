import QtQuick
import UILibrary
import VTOKKelvane

// The upright line between the list and the right-hand column: the top line's picture, turned.
Picture {
    Place.h: Place.Left
    Place.v: Place.Top
    Place.margin: [235, 440, 0, 0]
    width: 750
    rotation: 90
    source: ThemeOK.texture("tx_top_line_ok.png")
}
