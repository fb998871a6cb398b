import QtQuick
import StyleBase
import UILibrary
import VTKelvane

Window {
    id: window

    required property Launcher launcher
    readonly property CrashReport report: launcher.crashReport
    readonly property var texts: launcher.texts

    title: "Vantrel Kelvane"
    width: 1000
    height: 600
    minimumWidth: 1000
    maximumWidth: 1000
    minimumHeight: 600
    maximumHeight: 600
    color: "black"

    Surface {
        width: 1000
        height: 600

        Rectangle {
            anchors.fill: parent
            color: "#1E1E1E"
        }

        MoveArea {
            Place.v: Place.Top
            height: 35
        }

        ChromeBtn {
            objectName: "closeBtn"
            glyph: Glyphs.cross
            glyphSize: 15
            onClicked: window.close()
        }

        ChromeBtn {
            id: syncBtn

            objectName: "syncBtn"
            Place.margin: [0, 0, 50, 0]
            visible: !window.report
            glyph: Glyphs.cloud
            glyphSize: 22
            onClicked: window.launcher.Sync()

            ToolTip {
                visible: syncBtn.hovered
                text: window.texts.SyncTitle ?? ""
            }
        }

        Header {
            objectName: "appName"
            Place.margin: [10, 10, 0, 0]
            text: window.launcher.title
        }

        Lab {
            objectName: "appDesc"
            Place.margin: [15, 60, 0, 0]
            width: window.report ? 970 : 955 - Math.max(verTxt.width, verTxtUp.width)
            height: window.report ? 185 : 55
            fontSizeMode: Text.Fit
            wrapMode: Text.Wrap
            text: window.report?.description ?? window.launcher.description
        }

        Lab {
            objectName: "communityLink"
            Place.h: Place.Right
            Place.margin: [0, 40, 15, 0]
            text: window.launcher.communitySite
            font.underline: true

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                cursorShape: Qt.PointingHandCursor
                onClicked: window.launcher.OpenCommunitySite()
            }
        }

        Lab {
            id: verTxt

            objectName: "verTxt"
            Place.h: Place.Right
            Place.margin: [0, 65, 15, 0]
            text: window.launcher.version
        }

        Lab {
            id: verTxtUp

            objectName: "verTxtUp"
            Place.h: Place.Right
            Place.margin: [0, 90, 15, 0]
            text: window.launcher.updateNotice
            color: "#FF9900"
        }

        Loader {
            objectName: "mainWnd"
            Place.v: Place.Bottom
            active: !window.report

            sourceComponent: Tiles {
                launcher: window.launcher
            }
        }

        Loader {
            objectName: "exceptionWnd"
            anchors.fill: parent
            active: window.report

            sourceComponent: CrashPanel {
                report: window.report
                onDeclined: window.close()
            }
        }

        DialogOverlay {
            anchors.fill: parent
            dialog: window.launcher.dialog
            texts: window.texts
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: "black"
        }
    }
}
