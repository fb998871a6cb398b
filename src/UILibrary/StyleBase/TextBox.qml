import QtQuick
import StyleBase
import UILibrary

KVTextBox {
    id: box

    padding: 5
    color: "white"
    caretColor: Theme.accent
    font.family: Theme.mainFont
    font.pixelSize: 16

    background: Plate {
        visible: !box.readOnly
        border.color: box.enabled ? Theme.accent : "#777777"
    }
}
