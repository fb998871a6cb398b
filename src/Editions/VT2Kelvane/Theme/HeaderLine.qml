import QtQuick
import UILibrary
import VT2Kelvane

// A section heading, typed on the page.
TextBlock {
    Place.v: Place.Top
    height: 35
    elide: Text.ElideRight
    font.family: "VT Typewriter"
    font.pixelSize: 25
    color: Theme2.headerColor
}
