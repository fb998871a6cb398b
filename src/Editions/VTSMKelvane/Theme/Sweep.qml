import QtQuick
import UILibrary
import VTSMKelvane

// A narrow pink band on a black field twice the control's width that runs across it once when the pointer comes.
Shade {
    id: sweep

    property real level

    Place.h: Place.Center
    colors: ["black", ThemeSM.mainColor, "black"]
    offsets: [0.2, 0.5, 0.51]
    start: Qt.point(0.4, 0)
    end: Qt.point(0.6, 1)
    opacity: level
    transform: Translate {
        KeyFrames on x {
            duration: 300
            hold: true
            from: -250
            to: 250
        }
    }

    KeyFrames on level {
        duration: 300
        hold: true
        frames: ({50: 0.8, 100: 0})
    }
}
