import QtQuick
import QtQuick.Templates as T
import StyleBase
import UILibrary

// A text box of several lines. Read-only, it shows its text without frame or fill.
Plate {
    id: area

    property alias text: editor.text
    property alias readOnly: editor.readOnly

    color: readOnly ? "transparent" : Theme.field
    border.width: readOnly ? 0 : 1

    Flickable {
        Place.margin: 5
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: ScrollBar {}

        T.TextArea.flickable: T.TextArea {
            id: editor

            implicitHeight: contentHeight
            rightPadding: 12
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            persistentSelection: editMenu.shown
            color: "white"
            selectionColor: Theme.selection
            selectedTextColor: "white"
            font.family: Theme.mainFont
            font.pixelSize: 16

            cursorDelegate: Caret {
                color: Theme.accent
                visible: editor.cursorVisible
            }

            EditMenuArea {
                id: editMenu

                editor: editor
            }
        }
    }
}
