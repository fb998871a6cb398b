import QtQuick
import UILibrary

// The dialog's title inside a faint frame that hugs it, with a brighter band that runs around the frame once every
// 1.9 s, counter-clockwise: its head along the bottom to the right, up, along the top to the left and down.
Item {
    id: header

    property alias text: title.text
    /// Milliseconds from one place of the band to the next; 0 moves it each frame.
    property int interval: 0
    /// The frames in which the band takes its steps while they come, if any.
    property Pace pace: null

    implicitWidth: title.implicitWidth
    implicitHeight: title.implicitHeight
    width: implicitWidth
    height: implicitHeight
    clip: true

    // One 5-wide edge, scaled along its length by `scale` about the point `origin` (fractions of the header).
    component Edge: Rectangle {
        required property bool across
        property real grow: 1
        property real origin: 0.5
        // The edge's ends, along its axis, before scaling.
        property real from
        property real to
        // Where the edge lies across its axis.
        property real at
        readonly property real pivot: origin * (across ? header.width : header.height)

        x: across ? pivot + (from - pivot) * grow : at
        y: across ? at : pivot + (from - pivot) * grow
        width: across ? (to - from) * grow : 5
        height: across ? 5 : (to - from) * grow
    }

    Repeater {
        // The faint frame: top and bottom whole, the sides between them.
        model: [[0, 0, header.width, 5], [header.width - 5, 5, 5, header.height - 10],
            [0, header.height - 5, header.width, 5], [0, 5, 5, header.height - 10]]

        Rectangle {
            required property var modelData

            x: modelData[0]
            y: modelData[1]
            width: modelData[2]
            height: modelData[3]
            color: "#33FFFFFF"
        }
    }

    Edge {
        objectName: "line0"
        across: true
        from: 0
        to: header.width
        color: "#88FFFFFF"

        KeyFrames on grow {
            duration: 1900
            interval: header.interval
            pace: header.pace
            loops: KeyFrames.Infinite
            frames: ({0: 1, 40: 0, 50: 0, 90: 1})
        }

        KeyFrames on origin {
            duration: 1900
            interval: header.interval
            pace: header.pace
            loops: KeyFrames.Infinite
            frames: ({0: 0, 40: 0, 50: 1, 90: 1})
        }
    }

    Edge {
        objectName: "line1"
        across: false
        at: header.width - 5
        from: 5
        to: header.height - 5
        color: "#88FFFFFF"

        KeyFrames on grow {
            duration: 1900
            interval: header.interval
            pace: header.pace
            loops: KeyFrames.Infinite
            frames: ({0: 0, 40: 0, 50: 1, 90: 1, 100: 0})
        }

        KeyFrames on origin {
            duration: 1900
            interval: header.interval
            pace: header.pace
            loops: KeyFrames.Infinite
            frames: ({0: 1, 40: 1, 50: 1, 90: 0, 100: 0})
        }
    }

    Edge {
        objectName: "line2"
        across: true
        at: header.height - 5
        from: 0
        to: header.width
        color: "#88FFFFFF"

        KeyFrames on grow {
            duration: 1900
            interval: header.interval
            pace: header.pace
            loops: KeyFrames.Infinite
            frames: ({0: 0, 40: 1, 50: 1, 90: 0, 100: 0})
        }

        KeyFrames on origin {
            duration: 1900
            interval: header.interval
            pace: header.pace
            loops: KeyFrames.Infinite
            frames: ({0: 0, 40: 0, 50: 1, 90: 1, 100: 0})
        }
    }

    Edge {
        objectName: "line3"
        across: false
        from: 5
        to: header.height - 5
        color: "#88FFFFFF"

        KeyFrames on grow {
            duration: 1900
            interval: header.interval
            pace: header.pace
            loops: KeyFrames.Infinite
            frames: ({40: 1, 50: 0, 90: 0, 100: 1})
        }

        KeyFrames on origin {
            duration: 1900
            interval: header.interval
            pace: header.pace
            loops: KeyFrames.Infinite
            frames: ({40: 1, 50: 1, 90: 0, 100: 0})
        }
    }

    TextBlock {
        id: title

        objectName: "btntext"
        leftPadding: 30
        rightPadding: 30
        topPadding: 10
        bottomPadding: 10
        font.family: "VT Narrow"
        font.pixelSize: 30
        font.bold: true
        color: "white"
    }
}
