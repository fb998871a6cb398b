import QtQuick
import UILibrary

// A pale thumb on a thin, translucent black track.
SlimScrollBar {
    trackColor: "#4D000000"
    thumbColor: "#B5C5CB"
}
