import QtQuick
import VTKelvane

// The games of the series in two columns; in saves mode each that can be opened has its quick-save button.
Grid {
    id: tiles

    required property Launcher launcher

    objectName: "btns"
    rows: 4
    flow: Grid.TopToBottom

    HoverHandler {
        id: pointer
    }

    Repeater {
        model: [
            {tag: "vt2", logoHeight: 75},
            {tag: "vt3", logoHeight: 70, quick: "quick_1"},
            {tag: "vt3qm", logoHeight: 110},
            {tag: "vt4", logoHeight: 70, quick: "quick_2"},
            {tag: "vtok", logoHeight: 100, quick: "quick_3"},
            {tag: "vt5", logoHeight: 90, quick: "quick_4"},
            {tag: "vtsm", logoHeight: 110, quick: "quick_5"},
            {tag: "vt6", logoHeight: 70, quick: "quick_6"}
        ]

        MainButton {
            id: tile

            required property var modelData

            objectName: "btn" + tag.toUpperCase()
            tag: modelData.tag
            enabled: modelData.quick !== undefined
            dimmed: !enabled || (pointer.hovered && !hovered)
            imageBackground: `qrc:/assets/Textures/bg_${tag}.jpg`
            imageLogo: `qrc:/assets/Textures/logo_${tag}.png`
            imageLogoHeight: modelData.logoHeight
            notAvailTxt: tiles.launcher.texts.NotAvailable
            onClicked: tiles.launcher.Open(tag)

            AddBtn {
                objectName: tile.modelData.quick ?? ""
                visible: tiles.launcher.savesMode && tile.enabled
                text: tiles.launcher.texts.QuickSave
                onClicked: tiles.launcher.QuickSave(tile.tag)
            }
        }
    }
}
