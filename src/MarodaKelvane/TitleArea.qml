import QtQuick
import MarodaKelvane

// The window has no title bar: dragging this moves it, and a double press maximises or restores it.
MouseArea {
    id: area

    required property KelvaneWindowBase base
    property bool moving

    anchors.fill: parent
    onPressed: moving = false
    onPositionChanged: {
        if (pressed && !moving) {
            moving = true;
            base.Window_MouseDown(1);
        }
    }
    onDoubleClicked: base.Window_MouseDown(2)
}
