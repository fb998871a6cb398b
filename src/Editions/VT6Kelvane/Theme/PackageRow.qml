import QtQuick
import UILibrary
import MarodaKelvane
import VT6Kelvane

// A row of the window's lists: a package, language, settings file, help page or save in its box, or a category's
// header on an amber band.
ListRow {
    id: row

    width: isHeader ? 560 : 570
    height: isHeader ? 50 : 60

    background: Loader {
        active: !row.isHeader

        sourceComponent: Item {
            Box {
                lit: row.hovered
            }

            // The row that the next command acts on, such as the save to delete or rename.
            Rectangle {
                anchors.fill: parent
                visible: row.isCurrent && !row.hovered
                color: "transparent"
                border.color: Theme6.borderColor
                border.width: 3
            }

            Item {
                Place.margin: [5, 5, 5, 5]

                Rectangle {
                    anchors.fill: parent
                    opacity: row.stlCompleted
                    color: "#33FFAA00"
                    border.color: Theme6.mainColor
                    border.width: 2
                }

                Rectangle {
                    anchors.fill: parent
                    opacity: row.stlDisabled
                    color: "#33FF0000"
                    border.color: Theme6.red
                    border.width: 2
                }

                Picture {
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, 11, 7, 0]
                    height: 25
                    opacity: row.stlCompleted
                    source: Theme6.texture("ico_completed.png")
                }

                Picture {
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, 11, 7, 0]
                    height: 25
                    opacity: row.stlDisabled
                    source: Theme6.texture("ico_disabled.png")
                }
            }
        }
    }

    contentItem: Loader {
        sourceComponent: row.isHeader ? headerText : rowText
    }

    Component {
        id: rowText

        Item {
            // A title too long for its room scrolls to its end and back under the pointer.
            Item {
                Place.margin: [15, 5, 45, 5]
                clip: true

                TextBlock {
                    id: caption

                    objectName: "btntext"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.text
                    font.family: Theme6.bodyFont
                    font.pixelSize: 20
                    color: Theme6.headerColor
                    transform: Translate {
                        KeyFrames on x {
                            when: row.hovered && caption.implicitWidth >= 510
                            duration: 3000
                            loops: KeyFrames.Infinite
                            alternate: true
                            easing: KeyFrames.SineInOut
                            from: 0
                            to: Marquee.offset(caption.implicitWidth, 510, 490)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: headerText

        Item {
            // The name in spaced black capitals on an amber band as wide as the name.
            Item {
                Place.margin: [0, 0, 40, 0]
                clip: true

                Picture {
                    Place.h: Place.Left
                    Place.v: Place.Center
                    width: title.width
                    height: 33
                    stretch: Picture.Fill
                    source: Theme6.texture("tx_header_band.png")
                    tint: "#FEB03C"
                }

                KVTextBlock {
                    id: title

                    objectName: "btntext"
                    Place.h: Place.Left
                    Place.v: Place.Center
                    leftPadding: 10
                    rightPadding: 10
                    spaceText: row.text
                    font.family: Theme6.titleFont
                    font.pixelSize: 22
                    color: "black"
                }
            }

            // The arrow points down while the category is open.
            Picture {
                Place.h: Place.Right
                Place.v: Place.Center
                Place.margin: [0, 0, 10, 0]
                width: 18
                height: 18
                rotation: row.buttonIsCollapsed ? 0 : 270
                source: Theme6.texture("tx_arrow_01.png")
            }
        }
    }
}
