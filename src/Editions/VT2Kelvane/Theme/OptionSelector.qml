import QtQuick
import UILibrary
import MarodaKelvane
import VT2Kelvane

// A package option, handwritten: its name, and its selected value in the right half. Under the pointer a pen line
// shows under the row, and the two arrows that step through the values appear beside the value.
OptionRow {
    id: row

    width: 620
    height: 45

    HoverHandler {
        id: hover
    }

    Item {
        objectName: "packageOption" + row.index
        anchors.fill: parent
        clip: true

        Picture {
            Place.h: Place.Left
            Place.margin: [-10, 0, 0, 0]
            width: 630
            height: 90
            visible: hover.hovered
            stretch: Picture.Fill
            source: Theme2.texture("red_line.png")
        }

        component Caption: TextBlock {
            font.family: "VT Hand"
            font.pixelSize: 20
            color: "black"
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
            Place.margin: [300, 6, 0, 0]
            text: row.valueName
        }

        // The marks of the values take their room but are not drawn in this edition.
        Item {
            Place.margin: [320, 0, 0, 0]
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
        width: 50
        height: 40

        contentItem: Item {
            // The left arrow is drawn a little left of where it takes the pointer.
            Picture {
                objectName: "btnarrow"
                Place.h: Place.Left
                Place.v: Place.Center
                Place.margin: [arrow.turned ? 0 : -10, 0, 0, 0]
                width: 50
                height: 50
                rotation: arrow.turned ? 180 : 0
                source: Theme2.texture("pc_arrow.png")
            }
        }
    }
}
