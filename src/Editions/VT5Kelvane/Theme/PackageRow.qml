import QtQuick
import UILibrary
import MarodaKelvane
import VT5Kelvane

// A row of the window's lists: a package, language, settings file, help page or save, or a category's header.
ListRow {
    id: row

    width: 560
    height: 40

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: row.isHeader ? 0.5 : 0.3
        }

        // Under the pointer: the pulsing glow, the sweep and the frame, beneath the state looks.
        Loader {
            anchors.fill: parent
            active: row.hovered && !row.isHeader

            sourceComponent: Item {
                clip: true

                Glow {
                    pace: row.list.pace
                    anchors.fill: parent
                }

                Sheen {
                    width: 1120
                    height: parent.height
                }

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: Theme5.mainColor
                    border.width: 2
                }
            }
        }

        // Selected and valid: the accent look.
        Shade {
            anchors.fill: parent
            visible: row.stlCompleted > 0
            opacity: 0.6 * row.stlCompleted
            colors: [Theme5.mainColor, "black"]
            offsets: [0, 0.8]
        }

        // Selected, but in conflict or wanting another package.
        Shade {
            anchors.fill: parent
            visible: row.stlDisabled > 0
            opacity: row.stlDisabled
            colors: [Theme5.red, "black"]
            offsets: [-0.2, 0.8]
        }

        // The row that the next command acts on, such as the save to delete or rename.
        Rectangle {
            anchors.fill: parent
            visible: row.isCurrent && !row.hovered
            color: "transparent"
            border.color: Theme5.mainColor
            border.width: 1
        }

        Rectangle {
            anchors.fill: parent
            visible: row.stlCompleted > 0 || row.stlDisabled > 0
            color: "transparent"
            border.color: row.stlDisabled > 0 ? Theme5.red : Theme5.mainColor
            border.width: 2
        }

        Picture {
            Place.h: Place.Right
            Place.v: Place.Top
            Place.margin: [0, row.stlDisabled > 0 ? 7 : 5, 7, 0]
            height: 25
            visible: row.stlCompleted > 0 || row.stlDisabled > 0
            source: Theme5.texture(row.stlDisabled > 0 ? "ico_disabled.png" : "ico_completed.png")
        }

        // And the stamps that fade in and out in turn, above the state icon.
        Loader {
            anchors.fill: parent
            active: row.hovered && !row.isHeader

            sourceComponent: Item {
                Pulse {
                    pace: row.list.pace
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [2, 1, 0, 0]
                    height: 30
                    source: Theme5.texture("tx_stamp_01.png")
                }

                Pulse {
                    pace: row.list.pace
                    Place.h: Place.Right
                    Place.v: Place.Bottom
                    Place.margin: [0, 0, 2, 2]
                    height: 24
                    delay: 700
                    source: Theme5.texture("tx_stamp_02.png")
                }

                Pulse {
                    pace: row.list.pace
                    Place.h: Place.Left
                    Place.v: Place.Bottom
                    Place.margin: [2, 0, 0, 2]
                    height: 34
                    delay: 1400
                    source: Theme5.texture("tx_stamp_05.png")
                }

                Pulse {
                    pace: row.list.pace
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, 0, 200, 0]
                    height: 30
                    duration: 5000
                    delay: 1400
                    source: Theme5.texture("tx_stamp_01.png")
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
            // Leaves room for the state icon; a text too long for it scrolls to its end and back under the pointer.
            Item {
                Place.margin: [10, 0, 40, 0]
                clip: true

                TextBlock {
                    id: caption

                    objectName: "btntext"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.text
                    font.family: "VT Text"
                    font.pixelSize: 18
                    color: "#F5F5F5"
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
            // The picture and the name, centred together; a name too long starts at the left and is cut.
            Item {
                Place.margin: [10, 0, 40, 0]
                clip: true

                Row {
                    x: Math.max(0, (parent.width - width) / 2)
                    anchors.verticalCenter: parent.verticalCenter

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        // Its own proportions, within that room.
                        width: 60
                        height: 30
                        source: Theme5.texture("tx_mainmenu_header_1.png")
                    }

                    TextBlock {
                        objectName: "btntext"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.text
                        font.family: "VTZ"
                        font.pixelSize: 22
                        color: "white"
                    }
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
                source: Theme5.texture("tx_arrow_01.png")
            }
        }
    }
}
