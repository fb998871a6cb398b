import QtQuick
import StyleBase
import UILibrary

// Running text.
Label {
    Place.h: Place.Left
    Place.v: Place.Top
    font.pixelSize: 16
}
