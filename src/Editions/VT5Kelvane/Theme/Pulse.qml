import QtQuick
import UILibrary
import VT5Kelvane

// A stamp or glow of a hovered control: it fades in to 0.7 and out again, over and over, after `delay`.
Picture {
    id: pulse

    property int duration: 3000
    property int delay
    // Nothing shows before the first pulse.
    property real level

    opacity: level

    KeyFrames on level {
        delay: pulse.delay
        duration: pulse.duration
        loops: KeyFrames.Infinite
        alternate: true
        from: 0
        to: 0.7
    }
}
