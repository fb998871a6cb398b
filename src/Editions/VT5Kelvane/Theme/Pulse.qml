import QtQuick
import UILibrary
import VT5Kelvane

// A stamp or glow of a hovered control: it fades in to 0.7 and out again, over and over, after `delay`.
Picture {
    id: pulse

    property int duration: 3000
    property int delay
    /// Frames drawn anyway, in which it steps while they come, as a list's rows do under the pointer (see
    /// ButtonList.pace).
    property Pace pace
    // Nothing shows before the first pulse.
    property real level

    opacity: level

    KeyFrames on level {
        pace: pulse.pace
        interval: pulse.pace?.running ? 50 : 0
        delay: pulse.delay
        duration: pulse.duration
        loops: KeyFrames.Infinite
        alternate: true
        from: 0
        to: 0.7
    }
}
