import QtQuick
import MarodaKelvane

// The overlay of an edition window's dialogs, over everything else. The edition lays out the dialog inside and binds
// its texts and buttons to `dialog`. Over falling snow it is kept in a picture of its own, like the window's still parts.
Item {
    id: layer

    required property DialogOverlay dialog
    required property SnowLayer snow
    default property alias content: scene.content
    // Opening or open, as opposed to fading out.
    readonly property bool fadingIn: dialog.fadeClass === "FadeInAnim"

    objectName: "animGrid"
    visible: dialog.shown

    // Keeps the pointer from what lies beneath, and shows that the window is busy while a loading dialog is up.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        cursorShape: layer.dialog.loading && layer.fadingIn ? Qt.WaitCursor : Qt.ArrowCursor
    }

    StillScene {
        id: scene

        snow: layer.snow
    }
}
