import QtQuick
import UILibrary
import MarodaKelvane
import VTSMKelvane

// A package option: its name, and right of it the selected value. Under the pointer the row lights up like a list
// row, and two arrows and a mark for each value show, the selected one white.
OptionRow {
    id: row

    width: 935
    height: 65

    HoverHandler {
        id: hover
    }

    Item {
        objectName: "packageOption" + row.index
        Place.v: Place.Top
        Place.margin: [0, 5, 0, 0]
        width: 935
        height: 60

        Rectangle {
            anchors.fill: parent
            color: "#4D000000"
        }

        // The sweep reaches far past both ends of the row.
        Loader {
            anchors.fill: parent
            active: hover.hovered

            sourceComponent: Item {
                Pulse {
                    anchors.fill: parent
                }

                Sweep {
                    width: 1900
                    height: parent.height
                }

                Frame {}
            }
        }

        TextBlock {
            objectName: "packageOptionName" + row.index
            Place.h: Place.Left
            Place.v: Place.Center
            Place.margin: [10, 0, 10, 0]
            text: row.optionName
            font.family: "VT Sans"
            font.pixelSize: 21
            color: ThemeSM.text
        }

        TextBlock {
            objectName: "packageOptionSelected" + row.index
            Place.h: Place.Center
            Place.v: Place.Top
            Place.margin: [470, 16, 0, 0]
            text: row.valueName
            font.family: "VT Sans"
            font.pixelSize: 21
            font.weight: Font.Bold
            color: ThemeSM.text
        }

        Item {
            Place.margin: [470, 0, 0, 0]
            visible: hover.hovered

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
                        required property int index

                        objectName: "SelectButtonRect"
                        width: 20
                        height: 10

                        Rectangle {
                            x: 5
                            width: 10
                            height: 10
                            color: parent.index === row.selected ? "white" : "#808080"
                        }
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
        Place.margin: [0, 10, 0, 0]
        width: 36
        height: 40

        contentItem: Item {
            Picture {
                Place.h: Place.Left
                Place.v: Place.Center
                Place.margin: [7, 0, 0, 0]
                height: 20
                rotation: arrow.turned ? 180 : 0
                source: ThemeSM.texture("tx_arrow_01.png")
            }
        }
    }
}
