import QtQuick
import UILibrary
import MarodaKelvane
import VTSMKelvane

// A row of the window's lists: a package, language, settings file, help page or save, or a category's header.
ListRow {
    id: row

    width: 560
    height: 60

    background: Loader {
        sourceComponent: row.isHeader ? headerBack : rowBack
    }

    contentItem: Loader {
        sourceComponent: row.isHeader ? headerText : rowText
    }

    // A gradient from the state's colour at the top to black from 80 % of the height down.
    component Ramp: Shade {
        property color color

        anchors.fill: parent
        colors: [color, "black"]
        offsets: [-0.2, 0.8]
    }

    Component {
        id: rowBack

        Item {
            Rectangle {
                anchors.fill: parent
                color: "#4D000000"
            }

            // The sweep reaches past both ends of the row.
            Loader {
                anchors.fill: parent
                active: row.hovered

                sourceComponent: Item {
                    Pulse {
                        pace: row.list.pace
                        anchors.fill: parent
                    }

                    Sweep {
                        width: 1120
                        height: parent.height
                    }

                    Frame {}
                }
            }

            // The row that the next command acts on, such as the save to delete or rename.
            Frame {
                visible: row.isCurrent && !row.hovered
                thickness: 2
            }

            Ramp {
                opacity: row.stlCompleted
                color: ThemeSM.mainColor
            }

            Ramp {
                opacity: row.stlDisabled
                color: ThemeSM.red
            }

            Frame {
                opacity: row.stlCompleted
            }

            Frame {
                opacity: row.stlDisabled
                border.color: ThemeSM.red
            }

            Picture {
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [0, 15, 7, 0]
                height: 25
                opacity: row.stlCompleted
                source: ThemeSM.texture("ico_completed.png")
            }

            Picture {
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [0, 15, 7, 0]
                height: 25
                opacity: row.stlDisabled
                source: ThemeSM.texture("ico_disabled.png")
            }
        }
    }

    Component {
        id: headerBack

        Item {
            Picture {
                anchors.fill: parent
                stretch: Picture.Fill
                source: ThemeSM.texture("list_header.png")
            }

            Rectangle {
                anchors.fill: parent
                color: "#BF000000"
            }
        }
    }

    Component {
        id: rowText

        Item {
            // A title too long for its room scrolls to its end and back under the pointer.
            Item {
                Place.margin: [10, 0, 40, 0]
                clip: true

                TextBlock {
                    id: caption

                    objectName: "btntext"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.text
                    font.family: "VT Sans"
                    font.pixelSize: 21
                    font.weight: Font.Medium
                    color: ThemeSM.text
                    shadow: ThemeSM.shadow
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
            // The emblem and the name, centred together; a name too long starts at the left and is cut.
            Item {
                Place.margin: [10, 0, 40, 0]
                clip: true

                Row {
                    x: Math.max(0, (parent.width - width) / 2)
                    anchors.verticalCenter: parent.verticalCenter

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 60
                        height: 40
                        source: ThemeSM.texture("emblem_sm.png")
                    }

                    TextBlock {
                        objectName: "btntext"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.text
                        font.family: "VT Sans"
                        font.pixelSize: 22
                        font.weight: Font.Medium
                        color: "white"
                        shadow: ThemeSM.shadow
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
                source: ThemeSM.texture("tx_arrow_01.png")
            }
        }
    }
}
