import QtQuick
import UILibrary
import VTSMKelvane

// The pink at the top and bottom of a hovered control, pulsing. `middle` is how far the black reaches.
Shade {
    property var middle: [0.45, 0.55]
    property real level

    colors: [ThemeSM.mainColor, "black", "black", ThemeSM.mainColor]
    offsets: [-0.1, middle[0], middle[1], 1.1]
    opacity: level

    KeyFrames on level {
        duration: 2000
        loops: KeyFrames.Infinite
        alternate: true
        from: 0
        to: 1
    }
}
