import QtQuick

// A surface of fixed size, scaled uniformly to fit its parent.
Item {
    anchors.centerIn: parent
    scale: Math.min(parent.width / width, parent.height / height)
    clip: true
}
