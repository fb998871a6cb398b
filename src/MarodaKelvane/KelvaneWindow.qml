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
    // The file and folder pickers, made when the first is asked for, and how they look.
    property var pickers: null
    property PickerStyle pickerStyle: PickerStyle {}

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

    // The element of that name: the shown one where there are several, else a hidden one.
    function findNamed(parent, name) {
        let hidden = null;
        const search = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.objectName === name) {
                    if (child.visible)
                        return child;
                    hidden = hidden ?? child;
                }
                const found = search(child);
                if (found)
                    return found;
            }
            return null;
        };
        return search(parent) ?? hidden;
    }

    // Presses a button for a key, as a click would, whether it shows and is enabled or not: which key presses what
    // is decided by the base alone. A button that the edition lacks is skipped.
    function press(name) {
        const button = findNamed(surface, name);
        if (button && button.clicked)
            button.clicked();
    }

    width: 1600
    height: 900
    minimumHeight: 500
    color: "black"
    onClosing: close => close.accepted = base.MainWindow_Closing()
    Component.onCompleted: base.Window_Loaded(themeColors)

    Connections {
        function onPickerRequested(kind, title, filterName, filterPattern, startFolder, chosen, suggestedName,
                                   acceptText) {
            if (!window.pickers) {
                window.pickers = Qt.createComponent("Pickers.qml").createObject(window.contentItem, {
                    "base": window.base,
                    "look": window.pickerStyle,
                    "canvasScale": Qt.binding(() => surface.scale)
                });
                // A window that closes with a picker open has let go of its keys by the time the picker closes.
                window.pickers.closed.connect(() => keys?.forceActiveFocus());
            }
            window.pickers.ask(kind, title !== "" ? title : window.title, filterName, filterPattern, startFolder,
                               chosen, suggestedName, acceptText);
        }

        target: window.base
    }

    // The snow rests while nobody looks and while the window is busy; it goes on falling behind a question.
    Binding {
        target: window.main ? window.main.snow : null
        property: "paused"
        value: !window.active || window.dialog.loading
        when: window.main !== null
    }

    // A dialog that asks for a text takes the typing into its field once the field shows; otherwise what is typed
    // before a click into it is lost, and OK takes the empty field.
    Timer {
        id: inputFocus

        interval: 0
        onTriggered: {
            const asking = window.dialog.inputVisible && window.dialog.buttonsEnabled;
            const field = asking ? window.findShown(surface, "dialog_input") : null;
            if (field && !field.activeFocus)
                field.forceActiveFocus();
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
            const focused = window.activeFocusItem;
            const target = window.base.Window_KeyDown(event.key, window.isTextField(focused) ? focused.objectName : "",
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

        // A press outside the field that has the keys, or a field that a panel hides, gives them back.
        Connections {
            function onKeyboardReturned() {
                keys.forceActiveFocus();
            }

            target: window.base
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
