import QtQuick
import UILibrary
import MarodaKelvane
import VT5Kelvane

// A package option: its name, and right of it the selected value between two arrows over a mark for each value.
// Arrows and marks show while the pointer is on the row, which then lights up like a list row.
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

        Rectangle {
            anchors.fill: parent
            color: "#4D000000"
        }

        Loader {
            anchors.fill: parent
            active: hover.hovered

            sourceComponent: Item {
                clip: true

                Glow {
                    anchors.fill: parent
                }

                Sheen {
                    width: 1900
                    height: parent.height
                }

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: Theme5.mainColor
                    border.width: 2
                }

                Repeater {
                    // Where each stamp lies, which picture it shows and how it pulses.
                    model: [
                        {h: Place.Left, v: Place.Top, margin: [2, 1, 0, 0], height: 30, stamp: "01", duration: 3000, delay: 0, turned: false},
                        {h: Place.Right, v: Place.Bottom, margin: [0, 0, 2, 2], height: 24, stamp: "02", duration: 3000, delay: 700, turned: false},
                        {h: Place.Left, v: Place.Bottom, margin: [2, 0, 0, 2], height: 34, stamp: "05", duration: 3000, delay: 1400, turned: false},
                        {h: Place.Right, v: Place.Bottom, margin: [0, 0, 380, 0], height: 30, stamp: "01", duration: 5000, delay: 1400, turned: true},
                        {h: Place.Right, v: Place.Top, margin: [0, 0, 520, 0], height: 30, stamp: "01", duration: 2000, delay: 1000, turned: false},
                        {h: Place.Right, v: Place.Bottom, margin: [0, 0, 580, 0], height: 24, stamp: "02", duration: 4000, delay: 1100, turned: false}
                    ]

                    Pulse {
                        required property var modelData

                        Place.h: modelData.h
                        Place.v: modelData.v
                        Place.margin: modelData.margin
                        height: modelData.height
                        duration: modelData.duration
                        delay: modelData.delay
                        rotation: modelData.turned ? 180 : 0
                        source: Theme5.texture("tx_stamp_" + modelData.stamp + ".png")
                    }
                }
            }
        }

        TextBlock {
            objectName: "packageOptionName" + row.index
            Place.h: Place.Left
            Place.v: Place.Center
            Place.margin: [10, 0, 10, 0]
            text: row.optionName
            font.family: "VT Text"
            font.pixelSize: 19
            color: "#F5F5F5"
        }

        TextBlock {
            objectName: "packageOptionSelected" + row.index
            Place.h: Place.Center
            Place.v: Place.Top
            Place.margin: [470, 6, 0, 0]
            text: row.valueName
            font.family: "VT Text"
            font.pixelSize: 19
            color: "#F5F5F5"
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
                        width: 35
                        height: 2

                        Rectangle {
                            x: 5
                            width: 25
                            height: 2
                            color: parent.index === row.selected ? Theme5.mainColor : "#F5F5F5"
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
        width: 36
        height: 40

        background: Picture {
            Place.h: Place.Left
            height: 40
            opacity: arrow.hovered ? 1 : 0.5
            source: Theme5.texture("tx_arrow_bg.png")
        }

        contentItem: Item {
            Picture {
                Place.h: Place.Left
                Place.v: Place.Center
                Place.margin: [7, 0, 0, 0]
                height: 20
                rotation: arrow.turned ? 180 : 0
                source: Theme5.texture("tx_arrow_01.png")
            }
        }
    }
}
