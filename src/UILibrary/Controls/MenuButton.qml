import QtQuick
import UILibrary

// A button that stands for a game.
ButtonBase {
    property url imageBackground
    property url imageLogo
    property int imageLogoHeight
    // Shown across the picture while the button is disabled.
    property string notAvailTxt: "Not yet available"
}
