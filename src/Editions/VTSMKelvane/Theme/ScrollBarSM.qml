import QtQuick
import UILibrary

// A white thumb on a thin, faintly dark track, in the middle of the 18 wide band of a scroll bar.
SlimScrollBar {
    band: 18
    trackColor: "#4D000000"
    thumbColor: "white"
}
