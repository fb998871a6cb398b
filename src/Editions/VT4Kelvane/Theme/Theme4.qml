pragma Singleton
import QtQuick

// The colours and pictures of the edition.
QtObject {
    readonly property color mainColor: "#FF71E0"
    readonly property color headerColor: "#FFFFFF"
    readonly property color textColor: "#DDDDDD"
    readonly property color red: "#D60000"
    readonly property string textures: Qt.resolvedUrl("../Resources/Textures/")
    readonly property string keys: Qt.resolvedUrl("../Resources/Keybindings/")
    readonly property string loading: Qt.resolvedUrl("../Resources/Loading/")
    readonly property string backgrounds: Qt.resolvedUrl("../Resources/Backgrounds/")

    function texture(name) {
        return textures + name;
    }
}
