import QtQuick
import UILibrary
import MarodaKelvane

// What every edition window shares: the 1600 × 900 surface scaled into the window, keys, dropped files, pickers and
// the closing sequence. An edition puts its layout inside and binds it to `base`.
Window {
    id: window

    required property KelvaneWindowBase base
    readonly property MainClass main: base.mainClass
    readonly property var texts: base.texts
    readonly property PanelState panels: main ? main.panels : null
    readonly property DialogOverlay dialog: base.dialog
    // The picture of the edition on the desktop's task bar.
    property url icon
    // The theme's colours, which the description view takes over.
    property var themeColors: ({})
    // Whether single keys press the layout's buttons at all.
    property bool shortcuts: true
    // The OK button of the dialog shows the Enter key.
    property bool okTakesEnter: false
    default property alias layout: surface.data
    // The file and folder pickers, made when the first is asked for.
    property var pickers: null

    // A caption of the layout that PostInit replaces, or the layout's own until it has.
    function caption(element, placeholder) {
        const text = texts[element];
        return text === undefined ? placeholder : text;
    }

    // The hover help of a button whose tag names it: shown while the pointer is on the button.
    // It waits for the pointer to settle: a panel that a click hides takes the pointer from its buttons while the
    // panels are changing. A pointer that goes straight from one button to the next enters the next before it leaves
    // the last, so leaving clears only the leaving button's own help; an empty tag clears whatever is shown.
    function help(hovered, tag) {
        if (!hovered && tag !== "" && helpTimer.tag !== tag)
            return;
        helpTimer.tag = hovered ? tag : "";
        helpTimer.restart();
    }

    function isTextField(item) {
        return item && (item instanceof TextInput || item instanceof TextEdit);
    }

    function findShown(parent, name) {
        // A list property is no iterable in every version of the engine.
        for (let i = 0; i < parent.children.length; ++i) {
            const child = parent.children[i];
            if (!child.visible)
                continue;
            if (child.objectName === name)
                return child;
            const found = findShown(child, name);
            if (found)
                return found;
        }
        return null;
    }

    // Presses a button for a key, as a click would, unless it is hidden or disabled.
    function press(name) {
        const button = findShown(surface, name);
        if (button && button.enabled && button.clicked)
            button.clicked();
    }

    // Hands the focus back to the window from a field, and lets the key act as it would there.
    function pressAfterTyping(key) {
        keys.forceActiveFocus();
        const target = base.Window_KeyDown(key, false, okTakesEnter);
        if (target !== "")
            press(target);
    }

    width: 1600
    height: 900
    minimumHeight: 500
    color: "black"
    onClosing: close => close.accepted = base.MainWindow_Closing()
    Component.onCompleted: base.Window_Loaded(themeColors)

    Connections {
        function onPickerRequested(kind, title, filterName, filterPattern, startFolder, suggestedName, acceptText) {
            if (!window.pickers) {
                window.pickers = Qt.createComponent("Pickers.qml").createObject(window, {"base": window.base});
                window.pickers.closed.connect(() => keys.forceActiveFocus());
            }
            window.pickers.open(kind, title !== "" ? title : window.title, filterName, filterPattern, startFolder,
                                suggestedName, acceptText);
        }

        target: window.base
    }

    // The snow rests while nobody looks and while a dialog covers the window. It falls behind the panels, so that
    // each of its steps has the whole window drawn again, dialog and all.
    Binding {
        target: window.main ? window.main.snow : null
        property: "paused"
        value: !window.active || window.dialog.shown
        when: window.main !== null
    }

    // A dialog that asks for a text takes the typing into its field once the field shows; otherwise what is typed
    // before a click into it is lost, and OK takes the empty field. Once the dialog is answered, the keys are the
    // window's again: nothing hidden may keep them while the overlay fades and after.
    Timer {
        id: inputFocus

        interval: 0
        onTriggered: {
            const asking = window.dialog.inputVisible && window.dialog.buttonsEnabled;
            const field = asking ? window.findShown(surface, "dialog_input") : null;
            if (field && !field.activeFocus)
                field.forceActiveFocus();
            else if (!asking && window.activeFocusItem && !window.activeFocusItem.visible)
                keys.forceActiveFocus();
        }
    }

    Timer {
        id: helpTimer

        property string tag

        interval: 0
        onTriggered: {
            if (tag !== "")
                window.base.Button_editor_MouseEnter(tag);
            else
                window.base.Button_editor_MouseLeave();
        }
    }

    Item {
        id: keys

        anchors.fill: parent
        focus: true
        Keys.onPressed: event => {
            if (!window.shortcuts)
                return;
            const target = window.base.Window_KeyDown(event.key, window.isTextField(window.activeFocusItem),
                                                      window.okTakesEnter);
            if (target !== "")
                window.press(target);
        }

        Connections {
            function onFocusCleared() {
                keys.forceActiveFocus();
            }

            function onChanged() {
                inputFocus.restart();
            }

            target: window.dialog
        }

        // A click anywhere but into the text field that has the focus takes the focus from it.
        TapHandler {
            gesturePolicy: TapHandler.DragThreshold
            onTapped: point => {
                const focused = window.activeFocusItem;
                if (!window.isTextField(focused))
                    return;
                const inside = focused.mapFromItem(null, point.scenePosition);
                if (!focused.contains(inside))
                    keys.forceActiveFocus();
            }
        }

        Surface {
            id: surface

            width: 1600
            height: 900
        }

        ResizeEdges {}

        DropArea {
            anchors.fill: parent
            enabled: window.base.dropsAllowed
            onEntered: drag => window.base.Grid_DragEnter(drag.urls)
            onExited: window.base.Grid_DragLeave()
            onDropped: drop => {
                window.base.main_Drop(drop.urls);
                drop.accept(Qt.CopyAction);
            }
        }
    }
}
