import QtQuick
import StyleBase
import UILibrary

// A button in the bottom right corner of a dialog or panel. Without a caption it is not shown.
CBtn {
    Place.h: Place.Right
    Place.v: Place.Bottom
    width: 120
    visible: text !== ""
}
