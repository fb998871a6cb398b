pragma Singleton
import QtQuick

// The colours and pictures of the edition: everything hangs on one pink.
QtObject {
    readonly property color mainColor: "#ED6EBB"
    readonly property color headerColor: "#FFFFFF"
    readonly property color textColor: "#FFFFFF"
    readonly property color red: "#D60000"
    readonly property color glow: "#D06BA9"
    readonly property color text: "#F5F5F5"
    readonly property color softText: "#D3D3D3"
    readonly property color listText: "#DCDCDC"
    readonly property string textures: Qt.resolvedUrl("../Resources/Textures/")
    readonly property string keys: Qt.resolvedUrl("../Resources/Keybindings/")
    readonly property string loading: Qt.resolvedUrl("../Resources/Loading/")
    readonly property string backgrounds: Qt.resolvedUrl("../Resources/Backgrounds/")
    // The hard black copy behind texts and lines.
    readonly property point shadow: Qt.point(2, 2)

    function texture(name) {
        return textures + name;
    }

    function key(code) {
        return keys + "tx_key_" + code + "_sm.png";
    }
}
