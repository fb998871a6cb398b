import QtQuick
import MarodaKelvane

// Lies over the header picture viewer and its backdrop: letting go of any button there closes the viewer.
PointerShield {
    required property KelvaneWindowBase base

    onReleased: base.HeaderPictureViewerBg_MouseUp()
}
