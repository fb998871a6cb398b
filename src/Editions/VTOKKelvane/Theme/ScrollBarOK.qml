import QtQuick
import UILibrary

// An amber thumb on a black track at 30 %, 5 wide, without arrows, in the middle of the 18 wide band of a scroll bar.
SlimScrollBar {
    band: 18
    trackColor: "#4D000000"
    thumbColor: "#D78428"
}
