import QtQuick
import UILibrary

// A white thumb on a black track at 30 %, 5 wide, without arrows.
SlimScrollBar {
    trackColor: "#4D000000"
    thumbColor: "white"
}
