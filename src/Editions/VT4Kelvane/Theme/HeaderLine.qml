import QtQuick
import UILibrary

// A section heading: black-weight narrow letters with a thin dark edge.
TextBlock {
    Place.v: Place.Top
    height: 35
    elide: Text.ElideRight
    rim: true
    font.family: "VT Narrow"
    font.pixelSize: 23
    font.weight: Font.Black
    color: "white"
}
