import QtQuick
import StyleBase
import UILibrary

ButtonBase {
    id: tab

    Place.margin: [2, 0, 2, 0]
    padding: 9
    checkable: true
    autoExclusive: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: ParamsListText {
        text: tab.text
        horizontalAlignment: Text.AlignHCenter
    }

    background: Plate {
        color: tab.checked ? Theme.accent : tab.hovered ? Theme.hover : Theme.field
    }
}
