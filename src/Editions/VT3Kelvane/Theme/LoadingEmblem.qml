import QtQuick
import UILibrary
import VT3Kelvane

// The emblem, faint, with a bright copy whose mask opens and closes in picture steps.
Item {
    Place.h: Place.Left
    Place.v: Place.Top
    width: 95
    height: 95

    Picture {
        anchors.fill: parent
        opacity: 0.3
        source: Theme3.loading + "tx_emblem.png"
    }

    Picture {
        anchors.fill: parent
        source: Theme3.loading + "tx_emblem.png"
        mask: Theme3.loading + "tx_emblem_m4.png"

        KeyFrames on mask {
            duration: 700
            loops: KeyFrames.Infinite
            frames: ({0: Theme3.loading + "tx_emblem_m3.png", 5: Theme3.loading + "tx_emblem_m2.png",
                         10: Theme3.loading + "tx_emblem_m1.png", 15: Theme3.loading + "tx_emblem_m0.png",
                         20: Theme3.loading + "tx_emblem_m0.png", 25: Theme3.loading + "tx_emblem_m1.png",
                         35: Theme3.loading + "tx_emblem_m2.png", 40: Theme3.loading + "tx_emblem_m3.png",
                         45: Theme3.loading + "tx_emblem_m4.png"})
        }
    }
}
