import QtQuick
import MarodaKelvane

// The rows of the open editor, each a name and a number field per shown column. The edition gives the rows their
// look: its delegate is an EditorRow.
ListView {
    id: list

    required property KelvaneWindowBase base
    readonly property var editors: base.mainClass ? base.mainClass.editors : null
    // The help key of the name column, then those of the number columns.
    readonly property var columnKeys: editors ? editors.columnKeys : []

    model: editors ? editors.rows : null
    clip: true
    boundsBehavior: Flickable.StopAtBounds
}
