import QtQuick
import QtQuick.Templates as T
import UILibrary

// A one-line text field with a placeholder and the cut, copy and paste menu; a theme adds the background.
T.TextField {
    id: box

    readonly property bool hasText: length > 0
    property color caretColor: color
    // Where the placeholder starts, when a theme sets it apart from the typed text.
    property real placeholderIndent: leftPadding
    // Where the placeholder's room starts from the top, when a theme centres it on the whole field and not on the
    // typed text's room.
    property real placeholderTop: topPadding

    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    selectionColor: "#9C5A1A"
    selectedTextColor: "white"
    placeholderTextColor: "#6E6E6E"
    persistentSelection: editMenu.shown

    cursorDelegate: Caret {
        color: box.caretColor
        visible: box.cursorVisible
    }

    TextBlock {
        objectName: "placeholder"
        Place.margin: [box.placeholderIndent, box.placeholderTop, box.rightPadding, box.bottomPadding]
        visible: !box.hasText && box.preeditText === ""
        text: box.placeholderText
        color: box.placeholderTextColor
        font: box.font
        elide: Text.ElideRight
        verticalAlignment: box.verticalAlignment
    }

    EditMenuArea {
        id: editMenu

        editor: box
        secret: box.echoMode !== TextInput.Normal
    }
}
