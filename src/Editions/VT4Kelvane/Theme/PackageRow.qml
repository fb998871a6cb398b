import QtQuick
import UILibrary
import MarodaKelvane
import VT4Kelvane

// A row of the window's lists: a package, language, settings file, help page or save, or a category's header.
ListRow {
    id: row

    width: 560
    height: 45

    background: Loader {
        sourceComponent: row.isHeader ? headerLook : rowLook
    }

    contentItem: Loader {
        sourceComponent: row.isHeader ? headerText : rowText
    }

    Component {
        id: rowLook

        Item {
            Rectangle {
                anchors.fill: parent
                color: "#4D000000"
            }

            Loader {
                anchors.fill: parent
                active: row.hovered

                sourceComponent: HoverLayers {
                    pace: row.list.pace
                    pressed: row.down
                }
            }

            // Selected and valid.
            Shade {
                anchors.fill: parent
                visible: row.stlCompleted > 0
                opacity: row.stlCompleted
                start: Qt.point(0, 0)
                end: Qt.point(1, 1)
                colors: ["#AA9537CA", "#AAFF4CB4"]
            }

            // Selected, but in conflict or wanting another package.
            Shade {
                anchors.fill: parent
                visible: row.stlDisabled > 0
                opacity: row.stlDisabled
                colors: [Theme4.red, "black"]
                offsets: [-0.2, 0.8]
            }

            Shade {
                anchors.fill: parent
                visible: row.stlCompleted > 0
                opacity: row.stlCompleted
                thickness: 4
                colors: ["#FFFF71E0", "#FFAA3785"]
            }

            Rectangle {
                anchors.fill: parent
                visible: row.stlDisabled > 0
                opacity: row.stlDisabled
                color: "transparent"
                border.color: Theme4.red
                border.width: 4
            }

            // The row that the next command acts on, such as the save to delete or rename.
            Rectangle {
                anchors.fill: parent
                visible: row.isCurrent && !row.hovered && row.stlCompleted === 0 && row.stlDisabled === 0
                color: "transparent"
                border.color: Theme4.mainColor
                border.width: 1
            }

            Picture {
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [0, 10, 7, 0]
                height: 25
                visible: row.stlCompleted > 0 || row.stlDisabled > 0
                source: Theme4.texture(row.stlDisabled > 0 ? "ico_disabled.png" : "ico_completed.png")
            }
        }
    }

    Component {
        id: rowText

        Item {
            // Leaves room for the state icon; a title too long for it slides to its end and back under the pointer.
            Item {
                Place.margin: [10, 0, 40, 0]
                clip: true

                TextBlock {
                    id: caption

                    objectName: "btntext"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.text
                    rim: true
                    font.family: "VT Narrow"
                    font.pixelSize: 22
                    font.weight: Font.Medium
                    color: "white"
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
        id: headerLook

        Item {
            Picture {
                anchors.fill: parent
                stretch: Picture.Fill
                source: Theme4.texture("list_header_vt4.png")
            }

            Rectangle {
                anchors.fill: parent
                color: "#80000000"
            }
        }
    }

    Component {
        id: headerText

        Item {
            // The logo and the name, centred together; a name too long starts at the left and is cut.
            Item {
                Place.margin: [10, 0, 40, 0]
                clip: true

                Row {
                    x: Math.max(0, (parent.width - width) / 2)
                    anchors.verticalCenter: parent.verticalCenter

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 80
                        height: 40
                        source: Theme4.texture("Ostravel_logo.png")
                    }

                    TextBlock {
                        objectName: "btntext"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.text
                        rim: true
                        font.family: "VT Narrow"
                        font.pixelSize: 22
                        font.bold: true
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
                source: Theme4.texture("tx_arrow_01.png")
            }
        }
    }
}
