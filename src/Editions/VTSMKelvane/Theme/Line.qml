import QtQuick
import VTSMKelvane

// A thin white bar with its hard shadow.
Item {
    Rectangle {
        x: ThemeSM.shadow.x
        y: ThemeSM.shadow.y
        width: parent.width
        height: parent.height
        color: "black"
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }
}
