import QtQuick

// Text that is never read as markup, whoever wrote it, with an optional hard shadow or dark rim.
Text {
    id: block

    // The offset of a black copy behind the text.
    property point shadow
    // A thin dark edge around the glyphs.
    property bool rim

    textFormat: Text.PlainText
    style: rim ? Text.Outline : Text.Normal
    styleColor: "#90000000"

    Loader {
        x: block.shadow.x
        y: block.shadow.y
        z: -1
        active: x !== 0 || y !== 0

        sourceComponent: Text {
            width: block.width
            height: block.height
            leftPadding: block.leftPadding
            topPadding: block.topPadding
            rightPadding: block.rightPadding
            bottomPadding: block.bottomPadding
            text: block.text
            textFormat: Text.PlainText
            font: block.font
            fontSizeMode: block.fontSizeMode
            minimumPixelSize: block.minimumPixelSize
            lineHeight: block.lineHeight
            elide: block.elide
            wrapMode: block.wrapMode
            horizontalAlignment: block.horizontalAlignment
            verticalAlignment: block.verticalAlignment
            color: "black"
        }
    }
}
