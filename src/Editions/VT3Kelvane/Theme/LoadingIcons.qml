import QtQuick
import UILibrary
import VT3Kelvane

// Five icons on one spot that fade into each other in a chain, one step every 150 ms; the last runs the fourth's
// cues a step behind it, so it stays dark for the first step.
Item {
    Place.h: Place.Left
    Place.v: Place.Top
    width: 110
    height: 110

    Repeater {
        model: [
            {frames: {0: 0, 10: 1, 20: 0, 70: 0, 80: 1, 90: 0, 100: 0}},
            {frames: {0: 0, 10: 0, 20: 1, 30: 0, 60: 0, 70: 1, 80: 0, 100: 0}},
            {frames: {0: 0, 20: 0, 30: 1, 40: 0, 50: 0, 60: 1, 70: 0, 100: 0}},
            {frames: {0: 0, 30: 0, 40: 1, 50: 0, 80: 0, 90: 1, 100: 0}},
            {frames: {0: 0, 30: 0, 40: 1, 50: 0, 80: 0, 90: 1, 100: 0}, delay: 150}
        ]

        Picture {
            required property int index
            required property var modelData

            // Each icon is dark until its cues light it.
            property real level

            anchors.fill: parent
            opacity: level
            source: Theme3.loading + "tx_icon" + (index + 1) + ".png"

            KeyFrames on level {
                delay: modelData.delay ?? 0
                duration: 1500
                loops: KeyFrames.Infinite
                frames: modelData.frames
            }
        }
    }
}
