import QtQuick
import StyleBase
import UILibrary
import VTKelvane

Window {
    id: window

    required property Launcher launcher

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

        Header {
            objectName: "appName"
            Place.margin: [10, 10, 0, 0]
            text: window.launcher.title
        }

        Lab {
            objectName: "appDesc"
            Place.margin: [15, 60, 0, 0]
            wrapMode: Text.Wrap
            text: window.launcher.description
        }

        Lab {
            id: verTxt

            objectName: "verTxt"
            Place.h: Place.Right
            Place.margin: [0, 65, 15, 0]
            text: window.launcher.version
        }

        Loader {
            objectName: "mainWnd"
            Place.v: Place.Bottom

            sourceComponent: Tiles {
                launcher: window.launcher
            }
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: "black"
        }
    }
}
