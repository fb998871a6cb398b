import QtQuick
import UILibrary
import MarodaKelvane
import VT2Kelvane

// A row of the window's lists, handwritten on the page: a pen line under it shows under the pointer, a green one
// while it is selected and valid, a red one while it is in conflict. A category's header is typed, with its arrow.
ListRow {
    id: row

    width: 560
    height: 40

    background: Item {
        clip: true

        // The pen lines lie on each other, wider than the row and cut at its edges.
        component PenLine: Picture {
            Place.margin: [100, 0, 0, 0]
            width: 700
            height: 90
            stretch: Picture.Fill
        }

        Loader {
            anchors.fill: parent
            active: !row.isHeader

            sourceComponent: Item {
                PenLine {
                    visible: opacity > 0
                    opacity: row.stlCompleted
                    source: Theme2.texture("red_line_green.png")
                }

                // Also marks the row that the next command acts on, such as the save to delete or rename.
                PenLine {
                    visible: row.hovered || row.isCurrent
                    source: Theme2.texture("red_line.png")
                }

                PenLine {
                    visible: opacity > 0
                    opacity: row.stlDisabled
                    source: Theme2.texture("red_line_red.png")
                }

                Picture {
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, 7, 7, 0]
                    height: 25
                    visible: opacity > 0
                    opacity: row.stlCompleted
                    source: Theme2.texture("ico_completed.png")
                }

                Picture {
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, 7, 7, 0]
                    height: 25
                    visible: opacity > 0
                    opacity: row.stlDisabled
                    source: Theme2.texture("ico_disabled.png")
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
            // A title too long for the row scrolls to its end and back under the pointer.
            Item {
                Place.margin: [10, 0, 40, 0]
                clip: true

                TextBlock {
                    id: caption

                    objectName: "btntext"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.text
                    font.family: "VT Hand"
                    font.pixelSize: 27
                    color: row.stlCompleted > 0 || row.stlDisabled > 0 ? "#020E15" : "black"
                    transform: Translate {
                        KeyFrames on x {
                            when: row.hovered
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
            Item {
                Place.margin: [10, 0, 40, 0]
                clip: true

                TextBlock {
                    objectName: "btntext"
                    x: Math.max(0, (parent.width - width) / 2)
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.text
                    font.family: "VT Typewriter"
                    font.pixelSize: 25
                    color: "black"
                }
            }

            // The arrow points down while the category is open.
            Picture {
                Place.h: Place.Right
                Place.v: Place.Center
                Place.margin: [0, -7, 10, 0]
                width: 50
                height: 50
                rotation: row.buttonIsCollapsed ? 0 : 270
                source: Theme2.texture("pc_arrow.png")
            }
        }
    }
}
