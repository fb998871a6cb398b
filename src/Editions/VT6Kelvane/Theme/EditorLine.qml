import QtQuick
import UILibrary
import MarodaKelvane
import VT6Kelvane

// A row of the weapons editor: the name in a column of 950, then the number fields, each at the left of an equal
// share of the rest. An edited row fades from cream at its top.
EditorRow {
    id: row

    width: ListView.view.width
    height: 34

    Shade {
        Place.margin: [0, 2, 0, 2]
        visible: row.edited
        colors: ["#EAE2D2", "transparent"]
        offsets: [-0.2, 0.8]
    }

    TextBlock {
        Place.h: Place.Left
        Place.v: Place.Center
        width: 950
        elide: Text.ElideRight
        text: row.name
        font.family: Theme6.bodyFont
        font.pixelSize: 18
        color: Theme6.headerColor

        HoverHandler {
            onHoveredChanged: hovered ? row.enterCell(-1) : row.leaveCell()
        }
    }

    Repeater {
        model: row.values

        Item {
            id: cell

            required property int index
            required property string modelData

            x: 950 + index * (row.width - 950) / row.values.length
            y: 2
            width: (row.width - 950) / row.values.length
            height: 30

            // Typed in place; its text is always cream, whatever the system's colours.
            KVTextBox {
                objectName: row.key(cell.index)
                Place.h: Place.Left
                Place.v: Place.Top
                width: 70
                height: 30
                leftPadding: 5
                rightPadding: 5
                horizontalAlignment: TextInput.AlignHCenter
                color: Theme6.headerColor
                caretColor: Theme6.headerColor
                font.family: Theme6.bodyFont
                fittedPixelSize: 18
                font.weight: Font.Medium
                text: cell.modelData
                onTextEdited: row.type(cell.index, text)
                onEditingFinished: row.finish()
                onHoveredChanged: hovered ? row.enterCell(cell.index) : row.leaveCell()

                background: Rectangle {
                    color: Theme6.boxColor
                    border.color: Theme6.borderColor
                    border.width: 2
                }
            }
        }
    }
}
