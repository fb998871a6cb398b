import QtQuick
import QtQuick.Templates as T
import StyleBase
import UILibrary
import VTKelvane

// The launcher's modal dialog, with the form for the FTP login.
Rectangle {
    id: overlay

    required property LauncherDialog dialog
    required property var texts

    objectName: "dialog"
    color: "#AA000000"
    visible: dialog.shown
    opacity: dialog.open ? 1 : 0

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }

    // Keeps the pointer from what lies beneath.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    component FormRow: FocusScope {
        id: row

        property string label
        property alias fieldName: box.objectName
        property alias echoMode: box.echoMode
        property alias text: box.text

        height: 40
        width: parent.width

        Lab {
            Place.margin: [50, 4, 0, 0]
            width: 145
            fontSizeMode: Text.HorizontalFit
            text: row.label + ":"
        }

        TextBox {
            id: box

            Place.v: Place.Top
            Place.margin: [200, 0, 100, 0]
            focus: true
            activeFocusOnTab: true
        }
    }

    DialogRect {
        objectName: "dialogInnerGrid"
        anchors.centerIn: parent
        width: 700
        height: overlay.dialog.asksForLogin ? 310 : 180

        Header {
            objectName: "dialogTitle"
            text: overlay.dialog.title
        }

        // A text too long for its room scrolls.
        Flickable {
            Place.v: Place.Top
            Place.margin: [15, 60, 15, 0]
            width: 670
            height: overlay.dialog.asksForLogin ? 56 : 68
            clip: true
            contentHeight: description.height
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: SlimScrollBar {}

            Lab {
                id: description

                objectName: "dialogDesc"
                width: 660
                wrapMode: Text.Wrap
                text: overlay.dialog.text
            }
        }

        Column {
            objectName: "dialogSync"
            Place.margin: [0, 120, 0, 0]
            visible: overlay.dialog.asksForLogin
            onVisibleChanged: host.focus = visible

            FormRow {
                id: host

                label: overlay.texts.SyncHost ?? ""
                fieldName: "dialogSyncHost"
                onTextChanged: overlay.dialog.host = text
            }

            FormRow {
                label: overlay.texts.SyncUser ?? ""
                fieldName: "dialogSyncUser"
                onTextChanged: overlay.dialog.user = text
            }

            FormRow {
                label: overlay.texts.SyncPassword ?? ""
                fieldName: "dialogSyncPass"
                echoMode: TextInput.Password
                onTextChanged: overlay.dialog.password = text
            }
        }

        Repeater {
            model: [10, 145, 275]

            PanelButton {
                required property int index
                required property int modelData

                objectName: "dialogBtn" + (index + 1)
                Place.margin: [0, 0, modelData, 10]
                enabled: overlay.dialog.open
                text: overlay.dialog.buttons[index] ?? ""
                onClicked: overlay.dialog.Choose(index)
            }
        }

        Spinner {
            objectName: "dialogLoadingIcon"
            visible: overlay.dialog.buttons.length === 0
            centre: Qt.point(350, 120)
            radius: 30
            thickness: 8
        }
    }
}
