import QtQuick
import UILibrary
import MarodaKelvane

// One row of an EditorList: the name, then a field for each number in columns of equal width. The edition gives it
// its look: the width of the name column, the name's font, colour and eliding, and the field, an EditorField of
// this row.
Item {
    id: row

    required property int index
    required property string name
    required property bool edited
    required property var values
    readonly property var list: ListView.view
    // What the row is found by.
    readonly property string text: name
    property int nameWidth
    property alias nameFont: nameText.font
    property alias nameColor: nameText.color
    property alias nameElide: nameText.elide
    property Component field
    readonly property real columnWidth: values.length > 0 ? (width - nameWidth) / values.length : 0

    width: list.rowWidth

    TextBlock {
        id: nameText

        objectName: "name"
        width: row.nameWidth
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        clip: true
        text: row.name

        HoverHandler {
            onHoveredChanged: hovered ? row.list.cellEntered(nameText, row.list.columnKeys[0]) : row.list.cellLeft(nameText)
        }
    }

    Repeater {
        model: row.values.length
        delegate: row.field
    }
}
