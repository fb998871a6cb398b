import QtQuick
import QtQuick.Templates as T
import StyleBase
import UILibrary

T.SpinBox {
    id: spinner

    property bool showSpinner: true

    implicitWidth: 140
    implicitHeight: implicitContentHeight
    rightPadding: showSpinner ? 60 : 0
    editable: true
    hoverEnabled: enabled

    validator: IntValidator {
        bottom: spinner.from
        top: spinner.to
    }

    contentItem: TextBox {
        text: spinner.displayText
        readOnly: !spinner.editable
        validator: spinner.validator
        background: null
    }

    background: Plate {
        border.color: spinner.enabled ? Theme.accent : "#777777"
    }

    component NumUpDown: Rectangle {
        property alias arrow: glyph.path
        property bool lit

        Place.h: Place.Right
        width: 30
        height: 30
        radius: 5
        color: lit ? Theme.accent : "transparent"
        opacity: enabled ? 1 : Theme.disabledOpacity

        Glyph {
            id: glyph

            width: 12
            height: 12
            anchors.centerIn: parent
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    up.indicator: NumUpDown {
        Place.margin: [0, 0, 30, 0]
        visible: spinner.showSpinner
        arrow: Glyphs.up
        lit: spinner.up.hovered
    }

    down.indicator: NumUpDown {
        visible: spinner.showSpinner
        arrow: Glyphs.down
        lit: spinner.down.hovered
    }
}
