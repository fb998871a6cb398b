import QtQuick
import UILibrary
import MarodaKelvane
import VT6Kelvane

// A package option in its box: its name, and right of it the selected value. Under the pointer the box gets its
// cream frame; within the box two arrows and a square for each value show, the selected one cream.
OptionRow {
    id: row

    width: 935
    height: 60

    HoverHandler {
        id: hover
    }

    Item {
        objectName: "packageOption" + row.index
        anchors.fill: parent

        Box {
            lit: hover.hovered
        }

        TextBlock {
            objectName: "packageOptionName" + row.index
            Place.h: Place.Left
            Place.v: Place.Center
            Place.margin: [15, 0, 10, 0]
            text: row.optionName
            font.family: Theme6.bodyFont
            font.pixelSize: 20
            color: Theme6.headerColor
        }

        TextBlock {
            objectName: "packageOptionSelected" + row.index
            Place.h: Place.Center
            Place.v: Place.Top
            Place.margin: [475, 15, 5, 0]
            text: row.valueName
            font.family: Theme6.bodyFont
            font.pixelSize: 20
            color: Theme6.headerColor
        }

        // The arrows and the squares show only while the pointer is within the frame, not on the margin around it.
        Item {
            Place.margin: [5, 5, 5, 5]

            HoverHandler {
                id: innerHover
            }

            Item {
                Place.margin: [470, 0, 10, 0]
                visible: innerHover.hovered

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
                            width: 16
                            height: 10

                            Rectangle {
                                x: 3
                                width: 10
                                height: 10
                                color: parent.index === row.selected ? Theme6.headerColor : "#555555"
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
    }

    component Arrow: ButtonBase {
        id: arrow

        property bool turned

        Place.v: Place.Top
        width: 22
        height: 50

        contentItem: Item {
            Picture {
                Place.h: Place.Left
                Place.v: Place.Center
                height: 30
                opacity: arrow.hovered ? 1 : 0.5
                rotation: arrow.turned ? 180 : 0
                source: Theme6.texture("tx_icon_common_arrow.png")
            }
        }
    }
}
