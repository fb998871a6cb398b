import QtQuick
import StyleBase

Label {
    font.pixelSize: 15
    font.bold: true
}
