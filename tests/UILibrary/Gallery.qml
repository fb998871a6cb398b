import QtQuick
import StyleBase
import UILibrary

// Every control of the base theme on one page.
DialogRect {
    Header { text: "Base theme" }

    Flow {
        Place.margin: [15, 60, 15, 15]
        spacing: 15

        ListHeader { text: "List header" }
        ListTB { text: "List text" }
        ParamsListText { text: "Parameter" }
        KVTextBlock { spaceText: "spaced out"; color: Theme.accent; font.family: "VT Titling"; font.pixelSize: 22; shadow: Qt.point(2, 2) }
        MaskedText { text: "Title"; font.family: "Vantrel 3 Title"; font.pixelSize: 22 }
        TextBox { width: 160; placeholderText: "Text box" }
        Item { width: 200; height: 48; CBtn { text: "Button" } }
        BoxBtn { width: 100; text: "Box button" }
        ToggleButton { text: "Toggle" }
        CheckBox { objectName: "check"; text: "Check box" }
        CheckBox { text: "Disabled"; enabled: false }
        NumericUpDown { objectName: "number"; value: 7 }

        Stack {
            horizontal: true

            TabItem { objectName: "firstTab"; text: "First tab"; checked: true }
            TabItem { objectName: "secondTab"; text: "Second tab" }
        }

        Column {
            ListBoxItem { width: 120; text: "List item" }
            ListBoxItem { width: 120; text: "Selected item"; highlighted: true }
        }

        TextArea { width: 200; height: 70; text: "One\nTwo\nThree\nFour\nFive" }

        Rectangle {
            width: 680
            height: 40
            color: "#555555"

            Stack {
                Place.margin: 2
                horizontal: true

                Repeater {
                    model: ["EditBtn", "EditBtnWhite", "SwapBtn", "EditExecArrayBtn", "EditExecAddBtn", "EditExecRemoveBtn",
                        "EditExecGetDataBtn", "DelBtn", "DelBtnWhite", "DuplBtnWhite", "CloseBtnWhite", "MaxBtnWhite",
                        "MinBtnWhite", "SettBtnWhite"]

                    IconButton {
                        required property string modelData

                        kind: modelData
                        implicitWidth: 40
                        visible: true
                    }
                }
            }
        }

        ComboBox { objectName: "combo"; model: ["North", "East", "South"] }
    }
}
