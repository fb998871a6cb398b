import QtQuick
import UILibrary

// Makes a colour of its parent blue for the first 0.2 s of a press, then fades it to `rest` by 0.7 s.
Item {
    id: flash

    // The parent's property that shows the colour.
    required property string property
    required property color blue
    required property color rest
    property color value

    KeyFrames on value {
        duration: 700
        hold: true
        frames: ({0: flash.blue, 28.57: flash.blue, 100: flash.rest})
    }

    Binding {
        target: flash.parent
        property: flash.property
        value: flash.value
    }
}
