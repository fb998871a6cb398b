import QtQuick
import MarodaKelvane

// The overlay of an edition window's dialogs, over everything else. The edition lays out the dialog inside and binds
// its texts and buttons to `dialog`.
Item {
    id: layer

    required property DialogOverlay dialog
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
}
