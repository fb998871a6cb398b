pragma Singleton
import QtQuick

// The program's own colours and font.
QtObject {
    readonly property string mainFont: "Nunito"
    readonly property color accent: "#F28C28"
    readonly property color selection: "#9C5A19"
    readonly property color field: "#1B1B1B"
    readonly property color hover: "#333333"
    readonly property real disabledOpacity: 0.5

    // These follow the desktop's light or dark setting.
    readonly property SystemPalette system: SystemPalette {}
    readonly property bool dark: system.window.hslLightness < 0.5
    readonly property color borderMid: dark ? "#808080" : "#888888"
    readonly property color borderLow: dark ? "#505050" : "#AAAAAA"
    readonly property color controlMid: dark ? "#505050" : "#F5F5F5"
    readonly property color foreground: dark ? "#DEDEDE" : "black"
}
