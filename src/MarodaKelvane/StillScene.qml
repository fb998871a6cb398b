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
    readonly property bool pictured: layer.enabled
    default property alias content: parts.data

    anchors.fill: parent
    layer.enabled: snow.cachesStillScene && still

    Item {
        id: parts

        anchors.fill: parent
        // The software renderer's picture of a layer loses its transparency when the layer holds an opaque item: just
        // under full opacity none is, and no colour changes.
        opacity: scene.layer.enabled && !scene.opaque ? 0.999 : 1
    }

    // The software renderer's picture of a layer goes on showing a part that was destroyed, such as a row of a list
    // filled anew or a loader's item, until something else in it changes: the beat does, in the snow's next frames.
    ItemTreeWatch {
        item: parts
        onTreeChanged: scene.snow.Nudge()
    }

    // The software renderer's picture of a layer can miss the last change of a part, and show it only with some later
    // change in the picture: one that comes every so often (see SnowLayer.stillSceneBeat).
    Rectangle {
        width: 1
        height: 1
        visible: scene.layer.enabled
        color: scene.snow.stillSceneBeat ? "#01000000" : "#02000000"
    }
}
