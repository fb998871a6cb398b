import QtQuick
import UILibrary

// A pale thumb on a thin, translucent black track, in the middle of the 18 wide band of a scroll bar.
SlimScrollBar {
    band: 18
    trackColor: "#4D000000"
    thumbColor: "#B5C5CB"
}
