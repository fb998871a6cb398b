import QtQuick
import StyleBase

Plate {
    color: "#181818"
    radius: 8
}
