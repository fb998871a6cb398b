import QtQuick
import MarodaKelvane
import VT5Kelvane

// A number of an editor row: 70 × 30 in a thin amber frame, white text in the middle, and nothing that spins it.
EditorField {
    width: 70
    height: 30
    leftPadding: 5
    rightPadding: 5
    topPadding: 4
    bottomPadding: 4
    color: "white"
    selectionColor: "#9C5A1A"
    selectedTextColor: "white"
    font.family: "VT Text"
    textSize: 16
    font.weight: Font.Medium
    clip: true

    background: Rectangle {
        color: "transparent"
        border.width: 1
        border.color: Theme5.mainColor
    }
}
