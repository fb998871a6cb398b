import QtQuick
import StyleBase
import UILibrary

TextBlock {
    color: "white"
    font.family: Theme.mainFont
    font.pixelSize: 12
}
