import QtQuick
import UILibrary
import VTSMKelvane

// A still base under a ring that turns once every 3.75 s.
Item {
    Picture {
        anchors.fill: parent
        source: ThemeSM.loading + "loading_base.png"
    }

    Picture {
        anchors.fill: parent
        source: ThemeSM.loading + "loading_spin.png"

        KeyFrames on rotation {
            duration: 3750
            loops: KeyFrames.Infinite
            from: 0
            to: 360
        }
    }
}
