import QtQuick
import MarodaKelvane

// The editor chooser: shown from the editor button until the chosen editor opens. Its buttons come in while it waits
// for a choice and go out in the 500 ms after one; the edition animates them by `comingIn` and `goingOut`.
Item {
    id: chooser

    required property KelvaneWindowBase base
    readonly property var editors: base.mainClass?.editors ?? null
    readonly property bool comingIn: editors?.buttonsEditorIn ?? false
    readonly property bool goingOut: visible && !comingIn

    // The click of a chooser button, by its tag.
    function choose(tag) {
        base.buttonsEditor_Click(tag);
    }

    visible: editors?.selectEditorControls ?? false
}
