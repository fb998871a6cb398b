import QtQuick
import UILibrary
import VT3Kelvane

// Two copies of the spinner turning anticlockwise, each over a hard black shadow, dimming once a turn.
Item {
    Place.h: Place.Left
    Place.v: Place.Top
    width: 140
    height: 140

    Repeater {
        model: [0.3, 0.5]

        Item {
            id: copy

            required property real modelData

            anchors.fill: parent

            KeyFrames on rotation {
                duration: 900
                loops: KeyFrames.Infinite
                from: 0
                to: -360
            }

            KeyFrames on opacity {
                duration: 900
                loops: KeyFrames.Infinite
                frames: ({0: 1, 33.33: copy.modelData, 77.77: copy.modelData, 100: 1})
            }

            Picture {
                x: -3
                y: -3
                width: parent.width
                height: parent.height
                tint: "black"
                source: Theme3.loading + "tx_spinner.png"
            }

            Picture {
                anchors.fill: parent
                source: Theme3.loading + "tx_spinner.png"
            }
        }
    }
}
