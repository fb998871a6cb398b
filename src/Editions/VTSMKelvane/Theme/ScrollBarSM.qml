import QtQuick
import UILibrary

// A white thumb on a thin, faintly dark track, in the middle of the 18 wide band of a scroll bar.
SlimScrollBar {
    leftPadding: horizontal ? 0 : 6.5
    rightPadding: leftPadding
    topPadding: horizontal ? 6.5 : 0
    bottomPadding: topPadding
    trackColor: "#4D000000"
    thumbColor: "white"
}
