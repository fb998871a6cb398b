import QtQuick
import UILibrary
import MarodaKelvane
import VT3Kelvane

// A row of the window's lists on a faint dark ground. Under the pointer, and while it is selected, the row lights up
// in steel and its text turns dark; a row in conflict lights up in red. A category's header bears the emblem.
ListRow {
    id: row

    readonly property bool lit: hovered || isCurrent || stlCompleted > 0 || stlDisabled > 0

    width: 560
    height: isHeader ? 40 : 45

    background: Loader {
        sourceComponent: row.isHeader ? headerGround : rowGround
    }

    contentItem: Loader {
        sourceComponent: row.isHeader ? headerText : rowText
    }

    Component {
        id: rowGround

        Item {
            clip: true

            Rectangle {
                anchors.fill: parent
                color: "#1A333333"
            }

            Picture {
                anchors.fill: parent
                visible: row.hovered || row.isCurrent || row.stlCompleted > 0
                stretch: Picture.Fill
                source: Theme3.texture("tx_list_row.png")
            }

            Picture {
                anchors.fill: parent
                visible: row.stlDisabled > 0
                stretch: Picture.Fill
                source: Theme3.texture("tx_list_row_d.png")
            }

            Picture {
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [0, 7, 7, 0]
                height: 25
                visible: row.stlCompleted > 0 || row.stlDisabled > 0
                source: Theme3.texture(row.stlDisabled > 0 ? "ico_disabled.png" : "ico_completed.png")
            }
        }
    }

    Component {
        id: headerGround

        Rectangle {
            color: "#80000000"
        }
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
                    font.family: "VT Narrow"
                    font.pixelSize: 22
                    color: row.lit ? Theme3.litText : Theme3.rowText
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
                        source: Theme3.loading + "tx_emblem.png"
                    }

                    TextBlock {
                        objectName: "btntext"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.text
                        font.family: "Vantrel 3 Title"
                        font.pixelSize: 25
                        color: "#BED0D8"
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
                source: Theme3.texture("tx_arrow_01.png")
            }
        }
    }
}
