import QtQuick
import MarodaKelvane

// Parts of a window that stand still under or over the falling snow. Without a graphics device every frame of snow
// would draw all of them again; while it falls there and they have stood still for a while, they are kept in a picture
// of their own, under dialogs too (see SnowLayer.cachesStillScene).
Item {
    id: scene

    required property SnowLayer snow
    /// Whether the parts cover the whole scene with opaque pixels, as a background does: then nothing under them is
    /// drawn either.
    property bool opaque: false
    /// Whether the parts stand still by their owner's account too, as a dialog's do once it rests (see
    /// DialogLayer.resting): only then are they kept in a picture.
    property bool still: true
    /// Whether the picture shows in the parts' place.
    readonly property bool pictured: picture.shown
    /// Where the parts that move for a while are drawn meanwhile, above the picture (see LivePart).
    readonly property Item livePlace: livePlace
    /// Whether such a part may be drawn there now: not while another part of the scene lies over it, as a picture
    /// viewer does over the lists, since the live place lies above them all.
    property bool livePartsAllowed: true
    default property alias content: parts.data

    anchors.fill: parent

    Item {
        id: parts

        anchors.fill: parent
        // The software renderer's picture loses its transparency when it holds an opaque item: just under full opacity
        // none is, and no colour changes.
        opacity: picture.visible && !scene.opaque ? 0.999 : 1

        // The software renderer's picture can miss the last change of a part, and show it only with some later change
        // in the picture: one that comes every so often (see SnowLayer.stillSceneBeat).
        Rectangle {
            width: 1
            height: 1
            visible: picture.visible
            color: scene.snow.stillSceneBeat ? "#01000000" : "#02000000"
        }
    }

    // Drawn upright, in the window's own pixels, the parts look in the picture as they do drawn live. Turned upside
    // down, as the renderer would draw it, or at the canvas's size, scaled with the window, their text's edges would
    // change as the picture takes the parts' place.
    ShaderEffectSource {
        id: drawing

        anchors.fill: parent
        sourceItem: parts
        textureMirroring: ShaderEffectSource.NoMirroring
        textureSize: {
            const window = scene.Window.window;
            const scale = window ? Math.min(window.width / 1600, window.height / 900) : 1;
            return Qt.size(Math.ceil(width * scale), Math.ceil(height * scale));
        }
        visible: picture.visible
        // Shown by the picture below instead, the right way up.
        opacity: 0
        hideSource: picture.shown
    }

    // The software renderer draws a new picture only after the frame that first shows it, which would show an empty
    // picture for a frame: the window without its still parts, or black where they are opaque. So the picture is first
    // drawn unseen, under the parts as they are, and takes their place only once frames have been drawn with it.
    UprightPicture {
        id: picture

        property bool shown: false
        property int framesDrawn: 0

        anchors.fill: parent
        source: drawing
        visible: scene.snow.cachesStillScene && scene.still
        // As faint as the renderer still draws, at first. Only an opaque scene's picture hides what lies under it: the
        // renderer takes any picture at full opacity for an opaque one, and would leave out what lies beneath.
        opacity: !shown ? 0.002 : scene.opaque ? 1 : 0.999
        onVisibleChanged: {
            framesDrawn = 0;
            shown = false;
        }

        Connections {
            function onFrameSwapped() {
                if (picture.visible && !picture.shown && ++picture.framesDrawn >= 2)
                    picture.shown = true;
            }

            enabled: picture.visible && !picture.shown
            target: scene.Window.window
        }
    }

    Item {
        id: livePlace

        anchors.fill: parent
    }

    // The software renderer's picture goes on showing a part that was destroyed, such as a row of a list filled anew or
    // a loader's item, until something else in it changes: the beat does, in the snow's next frames.
    ItemTreeWatch {
        item: parts
        onTreeChanged: scene.snow.Nudge()
    }
}
