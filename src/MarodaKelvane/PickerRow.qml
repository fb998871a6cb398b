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
    readonly property color textColor: chosen ? palette.highlightedText : palette.text

    width: ListView.view.width
    height: 30
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    text: fileName

    background: Rectangle {
        color: row.chosen ? row.palette.highlight : row.hovered ? row.palette.alternateBase : "transparent"
    }

    Glyph {
        id: icon

        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 16
        viewBox: Qt.rect(0, 0, 18, 16)
        // A folder, or a page.
        path: row.fileIsDir ? "M 0 2 L 6 2 L 8 4 L 18 4 L 18 16 L 0 16 Z" : "M 3 0 L 11 0 L 15 4 L 15 16 L 3 16 Z"
        color: row.fileIsDir ? "#d9a441" : row.palette.mid
    }

    Text {
        anchors.left: icon.right
        anchors.leftMargin: 10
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
        width: 150
        text: row.fileModified.toLocaleString(row.dateLocale, Locale.ShortFormat)
        font: row.font
        color: row.textColor
        horizontalAlignment: Text.AlignRight
    }

    Text {
        id: size

        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        text: row.fileIsDir ? "" : row.dateLocale.formattedDataSize(row.fileSize, 1)
        font: row.font
        color: row.textColor
        horizontalAlignment: Text.AlignRight
    }
}
