pragma Singleton
import QtQuick

// The colours and pictures of the edition: black ink on paper.
QtObject {
    readonly property color mainColor: "#000000"
    readonly property color headerColor: "#000000"
    readonly property color textColor: "#000000"
    readonly property color red: "#D60000"
    readonly property string textures: Qt.resolvedUrl("../Resources/Textures/")
    readonly property string backgrounds: Qt.resolvedUrl("../Resources/Backgrounds/")
    readonly property string loading: Qt.resolvedUrl("../Resources/Loading/")
    readonly property string clouds: backgrounds + "clouds.png"

    function texture(name) {
        return textures + name;
    }
}
