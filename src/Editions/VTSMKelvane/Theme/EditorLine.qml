import QtQuick
import UILibrary
import MarodaKelvane
import VTSMKelvane

// A row of an editor: the name in a column of 800, then the number fields, each at the left of an equal share of
// the rest. An edited row fades from pink at its top.
EditorRow {
    id: row

    width: ListView.view.width
    height: 34

    Shade {
        Place.margin: [0, 2, 0, 2]
        visible: row.edited
        colors: [ThemeSM.mainColor, "transparent"]
        offsets: [-0.2, 0.8]
    }

    TextBlock {
        Place.h: Place.Left
        Place.v: Place.Center
        width: 800
        elide: Text.ElideRight
        text: row.name
        font.family: "VT Sans"
        font.pixelSize: 16
        color: ThemeSM.listText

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

            x: 800 + index * (row.width - 800) / row.values.length
            y: 2
            width: (row.width - 800) / row.values.length
            height: 30

            NumberField {
                objectName: row.key(cell.index)
                text: cell.modelData
                onTextEdited: row.type(cell.index, text)
                onEditingFinished: row.finish()
                onHoveredChanged: hovered ? row.enterCell(cell.index) : row.leaveCell()
            }
        }
    }
}
