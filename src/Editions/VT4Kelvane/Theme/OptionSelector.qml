import QtQuick
import UILibrary
import MarodaKelvane
import VT4Kelvane

// A package option: its name, and right of it the selected value in bold. Under the pointer the row lights up and
// shows an arrow at each end of the value's side.
OptionRow {
    id: row

    width: 935
    height: 50

    HoverHandler {
        id: hover
    }

    Item {
        objectName: "packageOption" + row.index
        Place.v: Place.Top
        Place.margin: [0, 5, 0, 0]
        width: 935
        height: 45

        Rectangle {
            anchors.fill: parent
            color: "#4D000000"
        }

        Loader {
            anchors.fill: parent
            active: hover.hovered

            sourceComponent: HoverLayers {}
        }

        TextBlock {
            objectName: "packageOptionName" + row.index
            Place.h: Place.Left
            Place.v: Place.Center
            Place.margin: [10, 0, 10, 0]
            text: row.optionName
            font.family: "VT Narrow"
            font.pixelSize: 21
            color: "white"
        }

        TextBlock {
            objectName: "packageOptionSelected" + row.index
            Place.h: Place.Center
            Place.v: Place.Top
            Place.margin: [470, 10, 0, 0]
            text: row.valueName
            font.family: "VT Narrow"
            font.pixelSize: 21
            font.bold: true
            color: "white"
        }

        Item {
            Place.margin: [470, 0, 0, 0]
            visible: hover.hovered

            Arrow {
                objectName: "packageOptionPrevious" + row.index
                Place.h: Place.Left
                turned: true
                onClicked: row.previous()
            }

            // A place for each value; this theme draws none of them.
            Row {
                objectName: "packageOptionPanel" + row.index
                Place.h: Place.Center
                Place.v: Place.Bottom
                Place.margin: [0, 0, 0, 7]

                Repeater {
                    model: row.markCount

                    Item {
                        width: 20
                        height: 10
                    }
                }
            }

            Arrow {
                objectName: "packageOptionNext" + row.index
                Place.h: Place.Right
                onClicked: row.next()
            }
        }
    }

    component Arrow: ButtonBase {
        id: arrow

        property bool turned

        Place.v: Place.Top
        width: 36
        height: 45

        contentItem: Item {
            Picture {
                Place.h: Place.Left
                Place.v: Place.Center
                Place.margin: [7, 0, 0, 0]
                height: 35
                rotation: arrow.turned ? 180 : 0
                source: Theme4.texture("arrow.png")
            }
        }
    }
}
