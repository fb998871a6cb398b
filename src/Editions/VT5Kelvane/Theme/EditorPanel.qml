import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane
import VT5Kelvane

// One editor of the VT5 window: its close button, its search box (without a search name, none), the list of its rows
// and the bar with its save and delete buttons. The names are those of the elements.
Item {
    id: panel

    required property KelvaneWindowBase base
    required property int editor
    property string closeName
    property string searchName
    property string searchTag
    property string listName
    property int nameWidth
    property string saveName
    property string saveText
    property string deleteName
    property string deleteText

    signal close
    signal search(string text)
    signal save
    signal remove

    anchors.fill: parent
    visible: rows.open

    ControlButton {
        objectName: panel.closeName
        Place.margin: [0, 20, 30, 0]
        text: "X"
        onClicked: panel.close()
    }

    SearchBox {
        id: searchBox

        objectName: panel.searchName
        Place.margin: [30, 90, 0, 0]
        visible: panel.searchName !== ""
        tag: panel.searchTag
        onTextChanged: panel.search(text)

        Connections {
            function onEditorClosed() {
                searchBox.clear();
            }

            target: panel.base
        }
    }

    EditorList {
        id: rows

        objectName: panel.listName
        Place.margin: [30, 140, 30, 90]
        base: panel.base
        editor: panel.editor
        delegate: EditorRow5 {
            nameWidth: panel.nameWidth
        }
        T.ScrollBar.vertical: ScrollBar5 {}
    }

    Item {
        Place.margin: [10, 850, 10, 0]

        ActionButton {
            objectName: panel.saveName
            Place.h: Place.Left
            key: 28
            text: panel.saveText
            onClicked: panel.save()
        }

        Item {
            x: parent.width / 2
            width: parent.width / 2
            height: parent.height

            ActionButton {
                objectName: panel.deleteName
                Place.h: Place.Left
                key: 211
                text: panel.deleteText
                onClicked: panel.remove()
            }
        }
    }
}
