import QtQuick
import UILibrary
import VT3Kelvane

// A command: its caption on a dark plate as wide as the caption. `dialog` makes it a dialog's button, a little
// taller, at least 150 wide, placed from the top left and green under the pointer.
NavButton {
    id: button

    property bool dialog

    Place.h: dialog ? Place.Left : Place.Right
    Place.v: dialog ? Place.Top : Place.Center
    // The plate is as wide as the caption and its padding, whatever the size of its picture; a dialog's is at least
    // 150 wide, its caption centred on it.
    implicitWidth: Math.max(dialog ? 150 : 0, implicitContentWidth + leftPadding + rightPadding)
    height: dialog ? 45 : 40
    leftPadding: 30
    rightPadding: 30

    background: Picture {
        stretch: Picture.Fill
        source: Theme3.texture("tx_btn_bgdark.png")
    }

    contentItem: TextBlock {
        objectName: "btntext"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        rim: true
        text: button.text
        font.family: "VT Narrow"
        font.pixelSize: 22
        font.weight: Font.Bold
        // A dialog's buttons, disabled only while the dialog fades out, keep their colour.
        color: button.dialog ? (button.hovered ? "#00FF00" : Theme3.ink)
            : !button.enabled ? "#888888" : button.hovered ? Theme3.mainColor : Theme3.ink
    }
}
