import QtQuick
import StyleBase
import UILibrary

Lab {
    Place.margin: [10, 5, 0, 0]
    padding: 3
    color: "#FFA500"
    font.pixelSize: 25
    font.bold: true
}
