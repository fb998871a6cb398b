import QtQuick
import MarodaKelvane
import VT6Kelvane

// A number of a weapons row, typed in place in a dark box with a grey frame; its text is always cream, whatever
// the system's colours.
EditorField {
    y: 2
    width: 70
    height: 30
    leftPadding: 5
    rightPadding: 5
    color: Theme6.headerColor
    caretColor: Theme6.headerColor
    selectionColor: Theme6.mainColor
    selectedTextColor: "black"
    font.family: Theme6.bodyFont
    textSize: 18
    font.weight: Font.Medium
    clip: true

    background: Rectangle {
        color: Theme6.boxColor
        border.color: Theme6.borderColor
        border.width: 2
    }
}
