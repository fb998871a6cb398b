import QtQuick
import UILibrary

// An amber thumb on a black track at 30 %, 5 wide, without arrows.
SlimScrollBar {
    trackColor: "#4D000000"
    thumbColor: "#D78428"
}
