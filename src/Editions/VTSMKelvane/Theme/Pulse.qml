import QtQuick
import UILibrary
import VTSMKelvane

// The pink at the top and bottom of a hovered control, pulsing. `middle` is how far the black reaches.
Shade {
    id: pulse

    /// Frames drawn anyway, in which it steps while they come, as a list's rows do under the pointer (see
    /// ButtonList.pace).
    property Pace pace
    property var middle: [0.45, 0.55]
    property real level

    colors: [ThemeSM.mainColor, "black", "black", ThemeSM.mainColor]
    offsets: [-0.1, middle[0], middle[1], 1.1]
    opacity: level

    KeyFrames on level {
        pace: pulse.pace
        interval: pulse.pace?.running ? 50 : 0
        duration: 2000
        loops: KeyFrames.Infinite
        alternate: true
        from: 0
        to: 1
    }
}
