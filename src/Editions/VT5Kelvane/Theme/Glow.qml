import QtQuick
import UILibrary
import VT5Kelvane

// The accent colour at the top of a hovered control, pulsing.
Shade {
    id: glow

    /// Frames drawn anyway, in which it steps while they come, as a list's rows do under the pointer (see
    /// ButtonList.pace).
    property Pace pace

    colors: [Theme5.mainColor, "black"]
    offsets: [-0.2, 0.8]
    property real level

    opacity: level

    KeyFrames on level {
        pace: glow.pace
        interval: glow.pace?.running ? 50 : 0
        duration: 2000
        loops: KeyFrames.Infinite
        alternate: true
        from: 0
        to: 0.7
    }
}
