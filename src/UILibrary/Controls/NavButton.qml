import QtQuick
import UILibrary

// An action or dialog button of an edition window, with the picture of its key.
ButtonBase {
    property url image
    property url imageMask
}
