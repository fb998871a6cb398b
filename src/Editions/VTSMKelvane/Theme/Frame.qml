import QtQuick
import VTSMKelvane

// A frame drawn inside the edges of its parent, pink unless told otherwise.
Rectangle {
    property real thickness: 4

    anchors.fill: parent
    color: "transparent"
    border.color: ThemeSM.mainColor
    border.width: thickness
}
