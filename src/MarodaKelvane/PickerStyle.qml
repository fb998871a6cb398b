import QtQuick

// How a window draws its pickers: its edition's fonts and colours. The defaults are the program's own dark panels,
// orange frames and white text.
QtObject {
    // Rows, fields and buttons, and the heading.
    property string bodyFont: "Nunito"
    property string titleFont: "Nunito"
    property int titleWeight: Font.Bold
    property int titleSize: 26
    property int titleCapitalization: Font.MixedCase
    property color titleColor: accent
    // The picker's ground, and that of its list and fields.
    property color panel: "#1B1B1B"
    property color field: "#121212"
    // Frames at rest; the accent frames what has the keys and lights what the pointer is on.
    property color frame: "#505050"
    property color accent: "#F28C28"
    property color text: "white"
    // Dates, sizes and the line that says why a folder shows nothing.
    property color softText: "#A8A8A8"
    property color hover: "#2E2E2E"
    // The chosen row stands out of the list at a glance.
    property color chosen: "#9C5A19"
    property color chosenText: "white"
    property color folder: "#D9A441"
    property color error: "#F0624F"
    // The text of a button under the pointer, which is filled with the accent.
    property color buttonHoverText: "black"
    property real radius: 4
}
