import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane

// A file or folder in a picker's list, with its date in the player's language.
T.AbstractButton {
    id: row

    required property int index
    required property string fileName
    required property url fileUrl
    required property bool fileIsDir
    required property date fileModified
    required property var fileSize
    required property var dateLocale
    required property bool chosen
    required property PickerStyle look
    readonly property color textColor: chosen ? look.chosenText : look.text
    readonly property color softColor: chosen ? look.chosenText : look.softText

    width: ListView.view.width
    height: 36
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    text: fileName
    font.family: look.bodyFont
    font.pixelSize: 18

    background: Rectangle {
        color: row.chosen ? row.look.chosen : row.hovered ? row.look.hover : "transparent"

        // The pointer's row is told from the chosen one by a bar at its edge as well.
        Rectangle {
            width: 3
            height: parent.height
            visible: row.hovered
            color: row.chosen ? row.look.chosenText : row.look.accent
        }
    }

    Glyph {
        id: icon

        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 18
        viewBox: Qt.rect(0, 0, 18, 16)
        // A folder, or a page.
        path: row.fileIsDir ? "M 0 2 L 6 2 L 8 4 L 18 4 L 18 16 L 0 16 Z" : "M 3 0 L 11 0 L 15 4 L 15 16 L 3 16 Z"
        color: row.chosen ? row.look.chosenText : row.fileIsDir ? row.look.folder : row.look.softText
    }

    Text {
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: modified.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.fileName
        font: row.font
        color: row.textColor
        elide: Text.ElideMiddle
    }

    Text {
        id: modified

        objectName: "modified"
        anchors.right: size.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 190
        text: row.fileModified.toLocaleString(row.dateLocale, Locale.ShortFormat)
        font.family: row.font.family
        font.pixelSize: 17
        color: row.softColor
        horizontalAlignment: Text.AlignRight
    }

    Text {
        id: size

        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        text: row.fileIsDir ? "" : row.dateLocale.formattedDataSize(row.fileSize, 1)
        font.family: row.font.family
        font.pixelSize: 17
        color: row.softColor
        horizontalAlignment: Text.AlignRight
    }
}
