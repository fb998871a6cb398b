import QtQuick
import MarodaKelvane

// Keeps the pointer from all that lies beneath, as a dialog or the picture viewer does from the window behind it: its
// presses, its hover, which would light the rows up, and its wheel, which would scroll the list.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
