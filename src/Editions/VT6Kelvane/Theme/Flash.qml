import QtQuick
import UILibrary

// A piece of the dialog's frame that flashes on and off at its times: shown while the dialog opens, perhaps hidden
// again later in the opening, and shown once more for 10 ms at its time while the dialog closes. Times count from
// the change of the dialog's state; -1 is never.
Item {
    id: flash

    property bool opening
    property bool closing
    property int shownAt: -1
    property int hiddenAt: -1
    property int closedAt: -1
    readonly property bool flashing: closing && closedAt >= 0
    property real opened
    property real flashed
    // From the first showing to the end of the last hiding, each taking 10 ms.
    readonly property int span: (hiddenAt >= 0 ? hiddenAt : shownAt) - shownAt + 10

    opacity: flashing ? flashed : opened

    KeyFrames on opened {
        when: flash.opening && flash.shownAt >= 0
        delay: flash.shownAt
        duration: flash.span
        hold: true
        frames: flash.hiddenAt < 0 ? ({0: 0, 100: 1}) : ({0: 0, [1000 / flash.span]: 1, [100 - 1000 / flash.span]: 1, 100: 0})
    }

    KeyFrames on flashed {
        when: flash.flashing
        delay: flash.closedAt
        duration: 10
        hold: true
        from: 1
        to: 0
    }
}
