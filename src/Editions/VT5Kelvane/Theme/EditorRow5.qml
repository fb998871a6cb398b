import QtQuick
import MarodaKelvane
import VT5Kelvane

// A row of the VT5 editors: the name in grey, the numbers in amber frames, and the amber wash of a row that comes
// from the player's own package.
EditorListRow {
    id: editorRow

    height: 34
    nameColor: "#DCDCDC"
    nameFont.family: "VT Text"
    nameFont.pixelSize: 16
    field: EditorNumber {
        y: 2
        row: editorRow
    }

    Rectangle {
        objectName: "editorRowEdited"
        z: -1
        anchors.fill: parent
        visible: editorRow.edited
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#CCC9842B"
            }

            GradientStop {
                position: 0.8
                color: "transparent"
            }
        }
    }
}
