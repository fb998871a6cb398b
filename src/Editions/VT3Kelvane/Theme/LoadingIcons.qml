import QtQuick
import UILibrary
import VT3Kelvane

// Five icons on one spot that fade into each other in a chain, one step every 150 ms.
Item {
    Place.h: Place.Left
    Place.v: Place.Top
    width: 110
    height: 110

    Repeater {
        model: [
            {frames: {0: 0, 10: 1, 20: 0, 70: 0, 80: 1, 90: 0}, delay: 0},
            {frames: {10: 0, 20: 1, 30: 0, 60: 0, 70: 1, 80: 0}, delay: 0},
            {frames: {20: 0, 30: 1, 40: 0, 50: 0, 60: 1, 70: 0}, delay: 0},
            {frames: {30: 0, 40: 1, 50: 0, 80: 0, 90: 1, 100: 0}, delay: 0},
            {frames: {30: 0, 40: 1, 50: 0, 80: 0, 90: 1, 100: 0}, delay: 150}
        ]

        Picture {
            required property int index
            required property var modelData

            anchors.fill: parent
            opacity: 0
            source: Theme3.loading + "tx_icon" + (index + 1) + ".png"

            KeyFrames on opacity {
                duration: 1500
                delay: modelData.delay
                loops: KeyFrames.Infinite
                frames: modelData.frames
            }
        }
    }
}
