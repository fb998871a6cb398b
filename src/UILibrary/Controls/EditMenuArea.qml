import QtQuick
import UILibrary

// Laid over a text input or text edit, gives it the cut, copy and paste menu.
MouseArea {
    id: area

    required property var editor
    // A password can be pasted, but never leaves its field.
    property bool secret
    readonly property ContextMenu menu: loader.item as ContextMenu
    readonly property bool shown: menu?.visible ?? false
    readonly property bool canCopy: editor.selectedText !== "" && !secret

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    cursorShape: Qt.IBeamCursor
    onClicked: {
        editor.forceActiveFocus();
        loader.active = true;
        menu.popup();
    }

    Loader {
        id: loader

        active: false

        sourceComponent: ContextMenu {
            parent: area

            ContextMenuItem {
                text: "Cut"
                gesture: "Ctrl+X"
                enabled: area.canCopy && !area.editor.readOnly
                onTriggered: area.editor.cut()
            }
            ContextMenuItem {
                text: "Copy"
                gesture: "Ctrl+C"
                enabled: area.canCopy
                onTriggered: area.editor.copy()
            }
            ContextMenuItem {
                text: "Paste"
                gesture: "Ctrl+V"
                enabled: area.editor.canPaste
                onTriggered: area.editor.paste()
            }
        }
    }
}
