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
    // The font size of a theme that would rather draw a text too wide for the box smaller, down to two thirds of the
    // size, than cut it off; 0 leaves the font as it is.
    property int fittedPixelSize: 0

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
        Place.margin: [box.placeholderIndent, box.topPadding, box.rightPadding, box.bottomPadding]
        visible: !box.hasText && box.preeditText === ""
        text: box.placeholderText
        color: box.placeholderTextColor
        font: box.font
        elide: Text.ElideRight
        verticalAlignment: box.verticalAlignment
    }

    TextMetrics {
        id: fullSize

        font.family: box.font.family
        font.weight: box.font.weight
        font.pixelSize: Math.max(box.fittedPixelSize, 1)
        text: box.displayText
    }

    Binding {
        target: box
        property: "font.pixelSize"
        when: box.fittedPixelSize > 0
        value: {
            const room = box.width - box.leftPadding - box.rightPadding - 2;  // the caret's room at the end
            const scale = Math.min(1, room / Math.max(fullSize.advanceWidth, 1));
            return Math.max(Math.floor(box.fittedPixelSize * scale), Math.ceil(box.fittedPixelSize * 2 / 3));
        }
    }

    EditMenuArea {
        id: editMenu

        editor: box
        secret: box.echoMode !== TextInput.Normal
    }
}
