import QtQuick
import UILibrary
import VT3Kelvane

// A section heading in the title face.
TextBlock {
    Place.v: Place.Top
    height: 35
    elide: Text.ElideRight
    font.family: "Vantrel 3 Title"
    font.pixelSize: 30
    color: Theme3.headerColor
}
