import QtQuick
import UILibrary
import MarodaKelvane
import VTSMKelvane

// A row of an editor: the name in a column of 800, then the number fields, each at the left of an equal share of
// the rest. An edited row fades from pink at its top.
EditorListRow {
    id: editorRow

    height: 34
    nameWidth: 800
    nameElide: Text.ElideRight
    nameFont.family: "VT Sans"
    nameFont.pixelSize: 16
    nameColor: ThemeSM.listText
    field: NumberField {
        row: editorRow
    }

    Shade {
        objectName: "editorRowEdited"
        z: -1
        Place.margin: [0, 2, 0, 2]
        visible: editorRow.edited
        colors: [ThemeSM.mainColor, "transparent"]
        offsets: [-0.2, 0.8]
    }
}
