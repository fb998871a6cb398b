pragma Singleton
import QtQuick

// The colours and pictures of the edition: cream on dark boxes, amber for what the pointer is on.
QtObject {
    readonly property color mainColor: "#E09121"
    readonly property color headerColor: "#E9E2CF"
    readonly property color textColor: "#E9E2CF"
    readonly property color red: "#D60000"
    readonly property color boxColor: "#991C1C1C"
    readonly property color borderColor: "#59574F"
    readonly property color panelColor: "#131313"
    readonly property color dialogKeyColor: "#D4C8A8"
    readonly property string bodyFont: "VT Common"
    readonly property string titleFont: "VT Titling"
    readonly property string textures: Qt.resolvedUrl("../Resources/Textures/")
    readonly property string keys: Qt.resolvedUrl("../Resources/Keybindings/")
    readonly property string loading: Qt.resolvedUrl("../Resources/Loading/")
    readonly property string backgrounds: Qt.resolvedUrl("../Resources/Backgrounds/")

    function texture(name) {
        return textures + name;
    }

    function key(code) {
        return keys + "tx_key_" + code + "_vt6.png";
    }

    function keyMask(code) {
        return keys + "tx_key_" + code + "_m_vt6.png";
    }
}
