import QtQuick
import UILibrary
import VTOKKelvane

// The label over an action button that shows its key beside its caption: unseen for 0.4 s after it is made, then
// faded in within 0.2 s.
Item {
    id: label

    property url image
    property string text
    property real shown

    objectName: "toptxt"
    width: hint.width + 15
    height: 55
    opacity: shown

    KeyFrames on shown {
        delay: 400
        duration: 200
        hold: true
        from: 0
        to: 1
    }

    // As wide as the key and the caption with its padding, which start 15 in: the padding's end stands out.
    Picture {
        width: hint.width
        height: parent.height
        opacity: 0.5
        stretch: Picture.Fill
        source: ThemeOK.texture("tx_hint_bg.png")
    }

    Row {
        id: hint

        x: 15
        y: 5

        Picture {
            objectName: "btnimage"
            height: 45
            visible: String(label.image) !== ""
            source: label.image
        }

        TextBlock {
            anchors.verticalCenter: parent.verticalCenter
            rightPadding: 40
            text: label.text
            font.family: "VT Narrow"
            font.pixelSize: 23
            font.weight: Font.Medium
            color: "white"
        }
    }
}
