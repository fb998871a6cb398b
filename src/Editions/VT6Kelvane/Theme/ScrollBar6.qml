import QtQuick
import UILibrary

// A dark thumb in a beige frame on a thin, half-transparent beige track.
SlimScrollBar {
    trackColor: "#80B2AD9F"
    trackThickness: 6
    thumbColor: "#211D1C"
    thumbThickness: 8
    thumbBorderColor: "#B2AD9F"
    thumbBorderWidth: 2
}
