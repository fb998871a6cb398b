import QtQuick
import UILibrary

// A game's tile.
MenuButton {
    id: tile

    property bool dimmed

    width: 500
    height: 120

    Rectangle {
        anchors.fill: parent
        color: "#888888"
    }

    Picture {
        anchors.fill: parent
        source: tile.imageBackground
        stretch: Picture.UniformToFill
    }

    Picture {
        Place.h: Place.Center
        Place.margin: [0, 0, 20, 0]
        height: tile.imageLogoHeight
        source: tile.imageLogo
    }

    Rectangle {
        objectName: "op"
        anchors.fill: parent
        color: "black"
        opacity: tile.dimmed ? 0.5 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }
    }

    TextBlock {
        objectName: "notAvail"
        anchors.centerIn: parent
        visible: !tile.enabled
        rotation: -10
        text: tile.notAvailTxt
        color: "#FF3333"
        font.family: "VT Titling"
        font.pixelSize: 45
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "black"
    }
}
