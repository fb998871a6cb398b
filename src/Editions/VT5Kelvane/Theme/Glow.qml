import QtQuick
import UILibrary
import VT5Kelvane

// The accent colour at the top of a hovered control, pulsing.
Shade {
    colors: [Theme5.mainColor, "black"]
    offsets: [-0.2, 0.8]
    property real level

    opacity: level

    KeyFrames on level {
        duration: 2000
        loops: KeyFrames.Infinite
        alternate: true
        from: 0
        to: 0.7
    }
}
