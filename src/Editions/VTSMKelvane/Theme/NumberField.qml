import QtQuick
import MarodaKelvane
import VTSMKelvane

// A number of an editor row, typed in place in its thin pink frame. Its text is always white, whatever the
// system's colours.
EditorField {
    y: 2
    width: 70
    height: 30
    leftPadding: 5
    rightPadding: 5
    color: "white"
    selectionColor: ThemeSM.mainColor
    selectedTextColor: "white"
    font.family: "VT Sans"
    textSize: 16
    font.weight: Font.Medium
    clip: true

    background: Item {
        Frame {
            thickness: 1
        }
    }
}
