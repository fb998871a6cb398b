import QtQuick
import StyleBase
import UILibrary

SlimScrollBar {
    trackColor: "#80B2AD9F"
    trackThickness: 3
    thumbColor: Theme.accent
    thumbThickness: 8
    minimumThumb: 20
}
