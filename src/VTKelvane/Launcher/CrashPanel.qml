import QtQuick
import StyleBase
import UILibrary
import VTKelvane

Item {
    id: panel

    required property CrashReport report

    signal declined

    TextArea {
        objectName: "errDetails"
        Place.margin: [15, 250, 15, 70]
        visible: panel.report.stage === CrashReport.Offered
        readOnly: true
        text: panel.report.details
    }

    Spinner {
        objectName: "loadingIcon"
        visible: panel.report.stage === CrashReport.Sending
        centre: Qt.point(500, 300)
        radius: 50
        thickness: 10
    }

    Lab {
        Place.v: Place.Bottom
        Place.margin: [15, 0, 0, 25]
        text: panel.report.recipient
        color: "#777777"
    }

    PanelButton {
        objectName: "buttonExcep1"
        Place.margin: [0, 0, 145, 20]
        text: panel.report.sendCaption
        onClicked: panel.report.Send()
    }

    PanelButton {
        objectName: "buttonExcep2"
        Place.margin: [0, 0, 15, 20]
        text: panel.report.leaveCaption
        onClicked: panel.report.numberGiven ? panel.report.CopyNumber() : panel.declined()
    }
}
