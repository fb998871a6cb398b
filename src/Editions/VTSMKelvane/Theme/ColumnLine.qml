import QtQuick
import UILibrary
import VTSMKelvane

// The upright line between the list and the right-hand panes.
Line {
    Place.h: Place.Left
    Place.margin: [610, 90, 0, 70]
    width: 3
}
