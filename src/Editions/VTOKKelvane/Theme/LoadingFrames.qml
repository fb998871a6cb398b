import QtQuick
import UILibrary
import VTOKKelvane

// A figure drawn stroke by stroke in a run of frames, on a four-second cycle.
Item {
    width: 120
    height: 120

    FlipBook {
        objectName: "btnimage1"
        Place.h: Place.Center
        Place.v: Place.Top
        Place.margin: [11, -10, 0, 0]
        width: 110
        height: 110
        folder: ThemeOK.loading
        duration: 4000
        interval: 66
        shots: ({
                0: "0155.png",
                33: ["0156.png", "0160.png", "0163.png", "0166.png", "0169.png", "0172.png", "0173.png", "0176.png",
                    "0177.png", "0181.png", "0182.png", "0186.png", "0191.png", "0195.png", "0197.png", "0199.png"],
                2900: ["0313.png", "0317.png", "0321.png", "lighter_empty.png"]
            })
    }
}
