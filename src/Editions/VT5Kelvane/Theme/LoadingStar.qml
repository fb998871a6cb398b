import QtQuick
import UILibrary
import VT5Kelvane

// A star in a swirl of blades that turns slowly while the blades fold into the star and grow back.
Item {
    FlipBook {
        objectName: "btnimage1"
        Place.h: Place.Center
        Place.v: Place.Center
        width: 90
        height: 90
        folder: Theme5.loading
        duration: 1800
        interval: 40
        shots: ({0: "loadingicon_{01..09}.png", 800: "loadingicon_{10..23}.png"})

        KeyFrames on rotation {
            duration: 6000
            loops: KeyFrames.Infinite
            from: 0
            to: 360
        }
    }
}
