import QtQuick
import UILibrary
import MarodaKelvane
import VT3Kelvane

// A package option: its name, and right of it the selected value between two arrows. Under the pointer the row
// lights up like a list row and the arrows appear.
OptionRow {
    id: row

    width: 935
    height: 45

    HoverHandler {
        id: hover
    }

    Item {
        objectName: "packageOption" + row.index
        Place.v: Place.Top
        Place.margin: [0, 5, 0, 0]
        width: 935
        height: 40

        Picture {
            anchors.fill: parent
            visible: hover.hovered
            stretch: Picture.Fill
            source: Theme3.texture("tx_list_row.png")
        }

        component Caption: TextBlock {
            font.family: "VT Narrow"
            font.pixelSize: 21
            color: hover.hovered ? Theme3.litText : Theme3.rowText
        }

        Caption {
            objectName: "packageOptionName" + row.index
            Place.h: Place.Left
            Place.v: Place.Center
            Place.margin: [10, 0, 10, 0]
            text: row.optionName
        }

        Caption {
            objectName: "packageOptionSelected" + row.index
            Place.h: Place.Center
            Place.v: Place.Top
            Place.margin: [470, 6, 0, 0]
            text: row.valueName
        }

        // The marks of the values take their room but are not drawn in this edition.
        Item {
            Place.margin: [470, 0, 0, 0]
            opacity: hover.hovered ? 1 : 0

            Arrow {
                objectName: "packageOptionPrevious" + row.index
                Place.h: Place.Left
                onClicked: row.previous()
            }

            Row {
                objectName: "packageOptionPanel" + row.index
                Place.h: Place.Center
                Place.v: Place.Bottom
                Place.margin: [0, 0, 0, 7]

                Repeater {
                    model: row.markCount

                    Item {
                        width: 35
                        height: 2
                    }
                }
            }

            Arrow {
                objectName: "packageOptionNext" + row.index
                Place.h: Place.Right
                turned: true
                onClicked: row.next()
            }
        }
    }

    component Arrow: ButtonBase {
        id: arrow

        property bool turned

        Place.v: Place.Top
        width: 36
        height: 40

        contentItem: Item {
            Picture {
                Place.h: Place.Left
                Place.v: Place.Center
                Place.margin: [7, 0, 0, 0]
                height: 20
                rotation: arrow.turned ? 180 : 0
                source: Theme3.texture("tx_arrow_vt3.png")
            }
        }
    }
}
