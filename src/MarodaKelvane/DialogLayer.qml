import QtQuick
import MarodaKelvane

// The overlay of an edition window's dialogs, over everything else. The edition lays out the dialog inside and binds
// its texts and buttons to `dialog`.
Item {
    id: layer

    required property DialogOverlay dialog
    // Opening or open, as opposed to fading out.
    readonly property bool fadingIn: dialog.fadeClass === "FadeInAnim"
    /// Whether the dialog has come to rest: open for a while, with nothing it shows changed and no pointer moving over
    /// it since, and no control of it under the pointer. Its still parts may then be kept in a picture of their own
    /// (see StillScene.still); any change drops the picture before the next frame, so that the change shows in it.
    readonly property bool resting: rest.rested && fadingIn && !dialog.inputVisible
    /// How far the veil over the window is up, from 0 to 1, for the edition to dim or hide the window by. It sinks
    /// while the dialog fades out: after an answer, a good part at once and then fast, for the player to see the window
    /// back in the frame in which the answer is taken, since a dialog that follows an answer mostly takes its place at
    /// once; else hardly at first, so that a dialog which follows soon after takes it over from wherever it has got
    /// to, before the player sees it sink.
    readonly property real veil: fadingIn || !dialog.answered ? veilLevel : 0.7 * veilLevel
    /// The veil as it rises and sinks, but for the part that an answer takes away at once.
    property real veilLevel: dialog.shown && fadingIn ? 1 : 0
    /// Milliseconds in which the veil rises from nothing.
    property int veilRise: 0
    /// The dialog's answer to a key that it does not take: a short shake from side to side, wide enough to be seen in
    /// its first swings, by whole pixels of the layout, so that its texts are drawn as sharp as at rest. The edition
    /// gives it to each part of its dialog that does not lie in another, leaving the veil behind them still.
    readonly property Translate refusal: Translate {
        x: refusalShake.running ? Math.round(12 * Math.sin(layer.shakePhase * 5 * Math.PI) * (1 - layer.shakePhase)) : 0
    }
    /// From 0 to 1 through a shake.
    property real shakePhase: 0
    readonly property bool refusing: refusalShake.running
    readonly property int refusals: dialog.refusals

    Behavior on veilLevel {
        NumberAnimation {
            duration: layer.fadingIn ? layer.veilRise : layer.dialog.fadeTime
            easing.type: layer.fadingIn ? Easing.Linear : layer.dialog.answered ? Easing.OutQuint : Easing.InCubic
        }
    }

    objectName: "animGrid"
    visible: dialog.shown

    // Shows that the window is busy while a loading dialog is up.
    PointerShield {
        cursorShape: layer.dialog.loading && layer.fadingIn ? Qt.WaitCursor : Qt.ArrowCursor
    }

    // Longer than any edition's dialog takes to open.
    Timer {
        id: rest

        property bool rested

        function begin() {
            rested = false;
            if (layer.dialog.shown)
                restart();
            else
                stop();
        }

        interval: 1000
        // A control under the pointer may light up or pulse: the dialog rests once the pointer has left it.
        onTriggered: rested = !layer.hoversControl(layer)
    }

    NumberAnimation {
        id: refusalShake

        target: layer
        property: "shakePhase"
        from: 0
        to: 1
        duration: 400
    }

    Connections {
        function onChanged() {
            rest.begin();
        }

        // The picture of a dialog at rest would not move: it is drawn live through the shake.
        function onKeyRefused() {
            rest.begin();
            refusalShake.restart();
        }

        function onInputTextChanged() {
            rest.begin();
        }

        target: layer.dialog
    }

    // Every frame in which anything moves, the snow included, delivers the pointer again where it stands: only a pointer
    // that moved stirs the dialog.
    HoverHandler {
        property point restsAt: Qt.point(-1, -1)

        onPointChanged: {
            const at = point.scenePosition;
            if (at.x !== restsAt.x || at.y !== restsAt.y) {
                restsAt = at;
                rest.begin();
            }
        }
    }

    function hoversControl(item: Item): bool {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.visible && (child.hovered === true || child.pressed === true || hoversControl(child)))
                return true;
        }
        return false;
    }
}
