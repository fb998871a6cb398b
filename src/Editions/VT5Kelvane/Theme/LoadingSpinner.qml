import QtQuick
import UILibrary
import VT5Kelvane

// Two rings that turn half a turn each way, then rest a second.
Item {
    component Half: Picture {
        id: layer

        property real turn

        Place.h: Place.Center
        Place.v: Place.Center
        height: 80

        KeyFrames on rotation {
            delay: 500
            duration: 4000
            loops: KeyFrames.Infinite
            frames: ({25: layer.turn, 50: layer.turn, 75: 2 * layer.turn, 100: 2 * layer.turn})
        }
    }

    Half {
        turn: -180
        source: Theme5.loading + "/spinner_layer1.png"
    }

    Half {
        turn: 180
        source: Theme5.loading + "/spinner_layer2.png"
    }
}
