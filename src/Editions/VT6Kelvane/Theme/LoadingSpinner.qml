import QtQuick
import UILibrary
import VT6Kelvane

// A ring that turns every 2 s around two pictures that flip open and shut in turn, each for one second.
Item {
    width: 90
    height: 90

    component Flip: Picture {
        id: flip

        property var frames
        property real opened

        anchors.fill: parent
        transform: Scale {
            origin.x: 45
            xScale: flip.opened
        }

        KeyFrames on opened {
            duration: 2000
            loops: KeyFrames.Infinite
            easing: KeyFrames.Seesaw
            frames: flip.frames
        }
    }

    Picture {
        anchors.fill: parent
        source: Theme6.loading + "tx_loading_spinner01.png"

        KeyFrames on rotation {
            duration: 2000
            loops: KeyFrames.Infinite
            from: 0
            to: 360
        }
    }

    Flip {
        source: Theme6.loading + "tx_loading_spinner02.png"
        frames: ({0: 0, 25: 1, 50: 0, 100: 0})
    }

    Flip {
        source: Theme6.loading + "tx_loading_spinner03.png"
        frames: ({0: 0, 50: 0, 75: 1, 100: 0})
    }
}
