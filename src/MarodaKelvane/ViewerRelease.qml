import QtQuick
import MarodaKelvane

// Lies over the header picture viewer and its backdrop: letting go of any button there closes the viewer.
MouseArea {
    required property KelvaneWindowBase base

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onReleased: base.HeaderPictureViewerBg_MouseUp()
}
