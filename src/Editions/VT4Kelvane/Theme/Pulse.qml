import QtQuick
import UILibrary

// Turns a colour of its parent from pink to purple in half a second, then pulses it every two seconds through
// `frames`, from the moment it is made.
Item {
    id: pulse

    // The parent's property that shows the colour.
    required property string property
    property var frames
    property color fade
    property color beat
    property bool beating

    KeyFrames on fade {
        duration: 500
        hold: true
        from: "#FFDA64D4"
        to: "#FF9059B8"
    }

    KeyFrames on beating {
        duration: 500
        hold: true
        from: false
        to: true
    }

    KeyFrames on beat {
        delay: 500
        duration: 2000
        loops: KeyFrames.Infinite
        frames: pulse.frames
    }

    Binding {
        target: pulse.parent
        property: pulse.property
        value: pulse.beating ? pulse.beat : pulse.fade
    }
}
