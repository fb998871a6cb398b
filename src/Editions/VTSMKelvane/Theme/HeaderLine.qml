import QtQuick
import UILibrary
import VTSMKelvane

// A section heading.
Item {
    property alias text: label.text

    Place.v: Place.Top
    height: 35
    clip: true

    TextBlock {
        id: label

        objectName: "btntext"
        width: parent.width
        height: 35
        elide: Text.ElideRight
        font.family: "VTZ"
        font.pixelSize: 23
        color: "white"
        shadow: ThemeSM.shadow
    }
}
