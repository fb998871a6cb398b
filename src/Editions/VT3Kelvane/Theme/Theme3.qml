pragma Singleton
import QtQuick

// The colours and pictures of the edition: steel blue on dark engraving.
QtObject {
    readonly property color mainColor: "#B7C9D0"
    readonly property color headerColor: "#5A8997"
    readonly property color textColor: "#6E7F89"
    readonly property color red: "#D60000"
    // The text of a button, and of a row while the row is lit up.
    readonly property color ink: "#556B74"
    readonly property color rowText: "#578491"
    readonly property color litText: "#020E15"
    readonly property string textures: Qt.resolvedUrl("../Resources/Textures/")
    readonly property string backgrounds: Qt.resolvedUrl("../Resources/Backgrounds/")
    readonly property string loading: Qt.resolvedUrl("../Resources/Loading/")

    function texture(name) {
        return textures + name;
    }
}
