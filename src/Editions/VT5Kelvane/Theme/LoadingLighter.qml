import QtQuick
import UILibrary
import VT5Kelvane

// A lighter: two sparks, then a flame that catches, burns and dies.
Item {
    FlipBook {
        objectName: "btnimage1"
        Place.h: Place.Center
        Place.v: Place.Top
        width: 68
        height: 80
        folder: Theme5.loading
        duration: 3500
        interval: 40
        shots: ({
                500: ["lighter0014.png", "lighter0015.png", "lighter0026.png", "lighter_empty.png"],
                800: ["lighter0014.png", "lighter0016.png", "lighter_empty.png"],
                1100: ["lighter{0031..0065}.png", "lighter0067.png", "lighter0068.png", "lighter{0073..0075}.png",
                    "lighter{0084..0092}.png", "lighter_empty.png"]
            })
    }

    Picture {
        Place.h: Place.Center
        Place.v: Place.Bottom
        Place.margin: [0, 0, 30, 0]
        height: 60
        source: Theme5.loading + "/tx_lighterbody.png"
    }
}
