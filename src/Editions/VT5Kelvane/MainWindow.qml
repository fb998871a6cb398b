import QtQuick
import UILibrary
import MarodaKelvane
import VT5Kelvane

KelvaneWindow {
    id: window

    title: "Vantrel 5 Kelvane"
    themeColors: ({"ui_mainColor": "#FBA536", "ui_headerColor": "#FFFFFF", "ui_textColor": "#FFFFFF"})

    Item {
        objectName: "mainGrid"
        anchors.fill: parent

        TextBlock {
            objectName: "langEntryHeader"
            Place.v: Place.Top
            Place.margin: [200, 25, 200, 0]
            color: "white"
            font.pixelSize: 40
            text: window.caption("langEntryHeader", "VANTREL 5 KELVANE")
        }
    }
}
