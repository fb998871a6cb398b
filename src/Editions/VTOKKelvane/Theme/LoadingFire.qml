import QtQuick
import UILibrary
import VTOKKelvane

// A fire on a tilted log: four flames that take turns, a quarter of 0.8 s each, over a glow that bobs up and down.
Item {
    id: fire

    // The flame that shows, 1 to 4; a text, so that it steps instead of blending.
    property string flame

    width: 120
    height: 120

    KeyFrames on flame {
        duration: 800
        loops: KeyFrames.Infinite
        frames: ({0: "1", 25: "2", 50: "3", 75: "4", 100: "4"})
    }

    Picture {
        Place.h: Place.Right
        Place.v: Place.Bottom
        Place.margin: [0, 0, 5, -40]
        height: 140
        rotation: -30
        source: ThemeOK.loading + "/tx_fire_18.png"
    }

    Picture {
        id: glow

        objectName: "firebg"
        property real lift

        Place.h: Place.Left
        Place.v: Place.Top
        Place.margin: [20, lift, 0, 0]
        height: 70
        source: ThemeOK.loading + "/tx_fire_03.png"

        KeyFrames on lift {
            duration: 300
            loops: KeyFrames.Infinite
            frames: ({0: 10, 33.33: 10, 100: 0})
        }
    }

    Repeater {
        model: 4

        Picture {
            required property int index

            objectName: "fire" + (index + 1)
            Place.h: Place.Left
            Place.v: Place.Top
            Place.margin: [20, 0, 0, 0]
            height: 70
            visible: fire.flame === String(index + 1)
            source: ThemeOK.loading + "/fire_" + (index + 1) + ".png"
        }
    }
}
