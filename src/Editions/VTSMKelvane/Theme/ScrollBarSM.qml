import QtQuick
import UILibrary

// A white thumb on a thin, faintly dark track.
SlimScrollBar {
    trackColor: "#4D000000"
    thumbColor: "white"
}
