import QtQuick
import UILibrary
import MarodaKelvane
import VT6Kelvane

// A row of the weapons editor: the name in a column of 950, cut at its edge, then the number fields, each at the left
// of an equal share of the rest. An edited row fades from cream at its top.
EditorListRow {
    id: editorRow

    height: 34
    nameWidth: 950
    nameFont.family: Theme6.bodyFont
    nameFont.pixelSize: 18
    nameColor: Theme6.headerColor
    field: EditorNumber {
        row: editorRow
    }

    Shade {
        objectName: "editorRowEdited"
        z: -1
        Place.margin: [0, 2, 0, 2]
        visible: editorRow.edited
        colors: ["#EAE2D2", "transparent"]
        offsets: [-0.2, 0.8]
    }
}
