import QtQuick
import UILibrary
import MarodaKelvane
import VTOKKelvane

// A row of the window's lists: a package, language, settings file, help page or save on a dark bar, or a category's
// header on its banner.
ListRow {
    id: row

    width: 560
    height: isHeader ? 60 : 40

    background: Loader {
        sourceComponent: row.isHeader ? headerLook : rowLook
    }

    contentItem: Loader {
        sourceComponent: row.isHeader ? headerText : rowText
    }

    // A brush stroke of `color` over the bar.
    component Stroke: Picture {
        anchors.fill: parent
        stretch: Picture.Fill
        source: ThemeOK.texture("row_mask.png")
    }

    Component {
        id: rowLook

        Item {
            Rectangle {
                anchors.fill: parent
                radius: 5
                color: "#4D000000"
            }

            Loader {
                anchors.fill: parent
                active: row.hovered

                sourceComponent: Stroke {
                    tint: "#6D3C13"
                }
            }

            Stroke {
                visible: row.stlCompleted > 0
                opacity: row.stlCompleted
                tint: "#6D3C13"
            }

            Stroke {
                visible: row.stlDisabled > 0
                opacity: row.stlDisabled
                tint: ThemeOK.red
            }

            // The row that the next command acts on, such as the save to delete or rename.
            Rectangle {
                anchors.fill: parent
                visible: row.isCurrent && !row.hovered
                radius: 5
                color: "transparent"
                border.color: ThemeOK.mainColor
                border.width: 1
            }

            Picture {
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [0, 5, 7, 0]
                height: 25
                visible: row.stlCompleted > 0 || row.stlDisabled > 0
                source: ThemeOK.texture(row.stlDisabled > 0 ? "ico_disabled.png" : "ico_completed.png")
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
                    font.family: "VT Sans"
                    font.pixelSize: 21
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
                anchors.centerIn: parent
                width: 560
                height: 65
                source: ThemeOK.texture("tx_category_bg.png")
            }

            // A dark oval behind the name.
            Shade {
                Place.h: Place.Center
                Place.v: Place.Center
                Place.margin: [30, 0, 0, 0]
                width: 250
                height: 60
                radial: true
                colors: ["#88000000", "#88000000", "transparent"]
                offsets: [0, 0.3, 1]
            }
        }
    }

    Component {
        id: headerText

        Item {
            Item {
                anchors.fill: parent
                clip: true

                Row {
                    x: Math.max(0, (parent.width - width) / 2)
                    anchors.verticalCenter: parent.verticalCenter

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        source: ThemeOK.texture("okarun_icon.png")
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
                source: ThemeOK.texture("tx_arrow_01.png")
            }
        }
    }
}
