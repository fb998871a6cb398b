import QtQuick
import StyleBase

Label {
    font.pixelSize: 14
}
