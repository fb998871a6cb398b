import QtQuick
import UILibrary
import VT5Kelvane

// A slanted band of the accent colour that sweeps once across a control when the pointer comes onto it.
Shade {
    id: sheen

    property real from: -200
    property real to: 150

    Place.h: Place.Center
    colors: ["black", Theme5.mainColor, "black"]
    offsets: [0.2, 0.5, 0.53]
    start: Qt.point(0.4, 0)
    end: Qt.point(0.6, 1)
    property real level

    opacity: level
    transform: Translate {
        KeyFrames on x {
            duration: 400
            hold: true
            from: sheen.from
            to: sheen.to
        }
    }

    KeyFrames on level {
        duration: 400
        hold: true
        frames: ({40: 0.5, 100: 0})
    }
}
