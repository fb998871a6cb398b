pragma Singleton
import QtQuick

// The colours and pictures of the edition.
QtObject {
    readonly property color mainColor: "#D98B2C"
    readonly property color headerColor: "#D98B2C"
    readonly property color textColor: "#E7E7E7"
    // What the pointer and a press make of plates and captions.
    readonly property color hoverColor: "#D78428"
    readonly property color pressedColor: "#7A7A7A"
    readonly property color disabledColor: "#888888"
    readonly property color red: "#B00505"
    readonly property string textures: Qt.resolvedUrl("../Resources/Textures/")
    readonly property string keys: Qt.resolvedUrl("../Resources/Keybindings/")
    readonly property string loading: Qt.resolvedUrl("../Resources/Loading")
    readonly property string backgrounds: Qt.resolvedUrl("../Resources/Backgrounds/")

    function texture(name) {
        return textures + name;
    }

    // The colour of a plate or caption under the pointer and in a press.
    function pointerColor(button, rest) {
        return button.down ? pressedColor : button.hovered ? hoverColor : rest;
    }

    // The same, greyed while the button is disabled.
    function stateColor(button, rest) {
        return button.enabled ? pointerColor(button, rest) : disabledColor;
    }
}
