import QtQuick
import QtQuick.Templates as T
import StyleBase
import UILibrary

T.ComboBox {
    id: combo

    property string placeholderText

    implicitWidth: Math.max(120, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(20, implicitContentHeight + topPadding + bottomPadding)
    padding: 5
    rightPadding: 30
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: ParamsListText {
        text: combo.currentIndex < 0 ? combo.placeholderText : combo.displayText
        color: combo.currentIndex < 0 ? Theme.foreground : "white"
        elide: Text.ElideRight
    }

    background: Plate {}

    indicator: Glyph {
        Place.h: Place.Right
        Place.margin: [0, 0, 10, 0]
        width: 10
        height: 10
        path: "M0,0 L0,2 L4,6 L8,2 L8,0 L4,4 z"
    }

    delegate: T.ItemDelegate {
        id: entry

        required property int index

        width: ListView.view.width
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 4
        hoverEnabled: true

        contentItem: ParamsListText {
            text: combo.textAt(entry.index)
        }

        background: Rectangle {
            Place.margin: 2
            visible: entry.index === combo.highlightedIndex || entry.index === combo.currentIndex
            color: Theme.selection
            radius: 5
        }
    }

    popup: T.Popup {
        y: combo.height
        width: combo.width
        height: Math.min(500, implicitContentHeight + topPadding + bottomPadding)
        horizontalPadding: 1
        verticalPadding: 6

        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            model: combo.delegateModel
            currentIndex: combo.highlightedIndex
            T.ScrollBar.vertical: ScrollBar {}
        }

        background: Plate {}
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
