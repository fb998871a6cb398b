import QtQuick
import UILibrary

// The light of a hovered row or button: a gradient that cycles through pink and purple and a frame that swings
// between two gradients. A press flashes both blue, then holds them purple and pink until it ends.
Item {
    id: layers

    property bool pressed
    /// Frames drawn anyway, in which it steps while they come, as a list's rows do under the pointer (see
    /// ButtonList.pace).
    property Pace pace

    // The fill, corner to corner.
    Shade {
        property var cycle
        property var flash

        anchors.fill: parent
        start: Qt.point(0, 0)
        end: Qt.point(1, 1)
        colors: (layers.pressed ? flash : cycle) ?? []

        KeyFrames on cycle {
            when: !layers.pressed
            pace: layers.pace
            interval: layers.pace?.running ? 50 : 0
            duration: 8000
            loops: KeyFrames.Infinite
            frames: ({0: ["#AAFF4CB4", "#AA9537CA"], 12.5: ["#AA9537CA", "#AA9537CA"],
                         25: ["#AAAD20C1", "#AAAD20C1"], 37.5: ["#AA9537CA", "#AA9537CA"],
                         50: ["#AAAD20C1", "#AAAD20C1"], 62.5: ["#AA9537CA", "#AA9537CA"],
                         75: ["#AA9537CA", "#AAFF4CB4"], 87.5: ["#AA9537CA", "#AA9537CA"],
                         100: ["#AAFF4CB4", "#AA9537CA"]})
        }

        KeyFrames on flash {
            when: layers.pressed
            duration: 500
            hold: true
            frames: ({0: ["#FF0081FF", "#FF0081FF"], 40: ["#FF0081FF", "#FF0081FF"],
                         100: ["#AA9537CA", "#AA9537CA"]})
        }
    }

    // The frame, top to bottom.
    Shade {
        property var cycle
        property var flash

        anchors.fill: parent
        thickness: 4
        colors: (layers.pressed ? flash : cycle) ?? []

        KeyFrames on cycle {
            when: !layers.pressed
            pace: layers.pace
            interval: layers.pace?.running ? 50 : 0
            duration: 3000
            loops: KeyFrames.Infinite
            alternate: true
            from: ["#FFFF71E0", "#FFAA3785"]
            to: ["#FFD876FF", "#FF6D44A5"]
        }

        KeyFrames on flash {
            when: layers.pressed
            duration: 500
            hold: true
            frames: ({0: ["#FF5AADFF", "#FF2995FF"], 40: ["#FF5AADFF", "#FF2995FF"],
                         100: ["#FFFF71E0", "#FFAA3785"]})
        }
    }
}
