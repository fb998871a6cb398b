import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane
import VT6Kelvane

KelvaneWindow {
    id: window

    readonly property int layoutMode: panels ? panels.layout : PanelState.Base
    readonly property int optionCount: main ? main.optionRows.count : 0
    readonly property var editors: main ? main.editors : null
    // Where the description and the options stand, by what the right-hand column shows and how many options there are.
    readonly property var column: layoutMode === PanelState.Wiki ? {descTop: 100, descHeight: 690}
        : layoutMode === PanelState.FirstRun ? {descTop: 150, descHeight: 260, descWidth: 900, descRight: 40}
        : layoutMode !== PanelState.Options ? {descTop: 100, descHeight: 725}
        : optionCount === 1 ? {descTop: 100, descHeight: 635, optionsTop: 780, optionsHeight: 60, headerTop: 740}
        : optionCount === 2 ? {descTop: 100, descHeight: 580, optionsTop: 725, optionsHeight: 120, headerTop: 685}
        : {descTop: 100, descHeight: 415, optionsTop: 560, optionsHeight: 280, headerTop: 520}

    objectName: "mainWindow"
    title: "Vantrel 6 Kelvane"
    icon: Qt.resolvedUrl("Resources/vantrel6.ico")
    themeColors: ({"ui_mainColor": Theme6.mainColor, "ui_headerColor": Theme6.headerColor,
                      "ui_textColor": Theme6.textColor})

    pickerStyle {
        bodyFont: Theme6.bodyFont
        titleFont: Theme6.titleFont
        titleWeight: Font.DemiBold
        titleSize: 32
        titleCapitalization: Font.AllUppercase
        panel: Theme6.panelColor
        field: "#0B0B0B"
        frame: Theme6.borderColor
        accent: Theme6.mainColor
        text: Theme6.textColor
        softText: "#A9A392"
        hover: "#26221B"
        chosen: Theme6.mainColor
        chosenText: Theme6.panelColor
        folder: Theme6.dialogKeyColor
        radius: 0
    }

    component BottomRow: Item {
        Place.margin: [10, 850, 10, 0]
    }

    // One of the equal columns of a bottom row.
    component Column: Item {
        required property int column
        property int columns: 1

        x: column * width
        width: parent.width / columns
        height: parent.height
    }

    component CloseButton: ControlButton {
        Place.margin: [0, 8, 10, 0]
        text: "X"
    }

    // The search field of the main page and of the scripts panel: the pointer gives it the keys.
    component PackageSearch: SearchBox {
        Place.margin: [25, 110, 0, 0]
        tag: window.caption("search_input", "Search packages...")
        onTextChanged: window.base.Search_input_TextChanged(text)
        onHoveredChanged: {
            if (hovered) {
                forceActiveFocus();
                window.base.Search_input_MouseEnter();
            } else {
                window.help(false, "");
            }
        }
    }

    component Caption: TextBlock {
        font.family: Theme6.bodyFont
        color: Theme6.headerColor
    }

    component Title: TextBlock {
        font.family: Theme6.titleFont
        color: Theme6.headerColor
    }

    component HeaderRule: Rectangle {
        Place.v: Place.Top
        height: 2
        color: Theme6.headerColor
    }

    Item {
        objectName: "mainGrid"
        anchors.fill: parent

        StillScene {
            snow: snowLayer
            opaque: true

            Picture {
                objectName: "backgroundImage"
                Place.h: Place.Left
                Place.v: Place.Top
                width: 1600
                height: 900
                stretch: Picture.UniformToFill
                source: Theme6.backgrounds + "tx_mainmenu_vt6.jpg"
            }
        }

        SnowLayer {
            id: snowLayer
            objectName: "snow"
            anchors.fill: parent
            visible: snow?.snowing ?? false
            snow: window.main?.snow ?? null
            underDialog: window.dialog.shown
            // The snow rests on a black shelf along the top of the search box, and falls past its place while no search
            // box shows.
            ledgesShown: searchInput.visible || scriptSearchInput.visible || weaponsSearch.visible
            showsLedges: true
        }

        StillScene {
            snow: snowLayer

            Picture {
                Place.h: Place.Left
                Place.v: Place.Top
                Place.margin: [30, 10, 0, 0]
                width: 50
                height: 50
                source: Theme6.texture("emblem_vt6.png")
            }

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: "black"
                border.width: 1
            }

            HeaderRule {
                Place.margin: [0, 65, 0, 0]
            }

            HeaderRule {
                Place.margin: [0, 90, 0, 0]
            }

            Title {
                objectName: "langEntryHeader"
                Place.v: Place.Top
                Place.margin: [200, -4, 200, 0]
                height: 70
                // This face stands its capitals on the foot of the line, on the rule at 65: raised, they clear it.
                topPadding: -5
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 70
                text: window.caption("langEntryHeader", "VANTREL 6 KELVANE")

                TitleArea {
                    base: window.base
                }
            }

            Title {
                objectName: "versionText"
                Place.v: Place.Top
                Place.margin: [30, 70, 1000, 0]
                elide: Text.ElideRight
                font.pixelSize: 14
                text: window.caption("versionText", "Unknown version")
            }

            Title {
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [1000, 70, 30, 0]
                font.pixelSize: 14
                text: "KLV-001A RX-20C400-0007"
            }

            Caption {
                objectName: "editorListColumnDesc"
                Place.v: Place.Top
                Place.margin: [500, 110, 40, 0]
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                font.pixelSize: 20
                text: window.editors?.editorListColumnDesc ?? ""
            }

            Item {
                objectName: "packageDescription"
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [0, window.column.descTop, window.column.descRight ?? 27, 0]
                width: window.column.descWidth ?? 945
                height: window.column.descHeight
                visible: !(window.editors?.selectEditorControls ?? false) && (window.editors?.openEditor ?? -1) < 0

                DescriptionView {
                    anchors.fill: parent
                    anchors.rightMargin: 12
                    base: window.base
                    font: Qt.font({family: Theme6.bodyFont, pixelSize: 20})
                    textColor: Theme6.headerColor
                    scrollBar: descriptionScroll
                }

                ScrollBar6 {
                    id: descriptionScroll

                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    orientation: Qt.Vertical
                }
            }

            Item {
                objectName: "firstRunControls"
                anchors.fill: parent
                visible: window.panels?.firstRunControls ?? false

                CloseButton {
                    objectName: "closeFRButton"
                    onClicked: window.base.Button_exit_Click()
                }

                HeaderLine {
                    Place.margin: [20, 100, 990, 0]
                    text: "SELECT LANGUAGE"
                }

                ButtonList {
                    objectName: "fric_langs"
                    Place.h: Place.Left
                    Place.margin: [20, 150, 0, 60]
                    width: 590
                    spacing: 0
                    bottomMargin: 0
                    base: window.base
                    kind: ButtonList.Languages
                    model: window.main?.firstRun.languages ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar6 {}
                }

                HeaderLine {
                    Place.margin: [630, 100, 33, 0]
                    text: "DESCRIPTION"
                }

                HeaderLine {
                    objectName: "fi_settings_header"
                    Place.margin: [630, 420, 33, 0]
                    visible: window.main?.firstRun.hasProfiles ?? false
                    text: "SELECT SETTINGS FILE"
                }

                ButtonList {
                    objectName: "fric_settings"
                    Place.h: Place.Right
                    Place.margin: [0, 470, 20, 85]
                    width: 952
                    spacing: 0
                    bottomMargin: 0
                    visible: window.main?.firstRun.hasProfiles ?? false
                    base: window.base
                    kind: ButtonList.Profiles
                    model: window.main?.firstRun.profiles ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar6 {}
                }

                BottomRow {
                    ActionButton {
                        objectName: "button_fi_continue"
                        key: 33
                        text: "CONTINUE"
                        onClicked: window.base.Button_fi_continue_Click()
                    }
                }
            }

            Item {
                objectName: "mainControls"
                anchors.fill: parent
                visible: window.panels?.mainControls ?? false

                Item {
                    objectName: "mainControlsMain"
                    anchors.fill: parent
                    visible: window.panels?.mainControlsMain ?? false

                    ControlButton {
                        objectName: "UpdateButton"
                        Place.margin: [0, 8, 160, 0]
                        update: true
                        visible: window.main?.updates.updateButton ?? false
                        text: "U"
                        tag: "button_updates"
                        onClicked: window.base.UpdatesButton_Click()
                        // Its help, the news of the update, stays when the pointer leaves.
                        onHoveredChanged: {
                            if (hovered)
                                window.base.Button_editor_MouseEnter(tag);
                        }
                    }

                    ControlButton {
                        objectName: "expandButton"
                        Place.margin: [0, 8, 110, 0]
                        text: window.panels?.expandButtonText ?? "<"
                        tag: "button_expand"
                        onClicked: window.base.expandButton_Click()
                        onHoveredChanged: window.help(hovered, tag)
                    }

                    ControlButton {
                        objectName: "minimizeButton"
                        Place.margin: [0, 8, 60, 0]
                        text: "_"
                        onClicked: window.base.MinimizeButton_Click()
                    }

                    CloseButton {
                        objectName: "closeButton"
                        onClicked: window.base.Button_exit_Click()
                    }

                    PackageSearch {
                        id: searchInput

                        objectName: "search_input"
                    }

                    Rectangle {
                        objectName: "ExpandMenu"
                        Place.h: Place.Right
                        Place.v: Place.Top
                        Place.margin: [0, 3, 160, 0]
                        width: 310
                        height: 60
                        visible: window.panels?.expandMenu ?? false
                        color: "#EE000000"

                        Repeater {
                            // The tools from the left: each button's name, letter, help key and handler.
                            model: [
                                {name: "ClearButton", letter: "D", tag: "button_clear", run: () => window.base.Button_clear_Click()},
                                {name: "InstalledButton", letter: "I", tag: "button_installed", run: () => window.base.InstalledButton_Click()},
                                {name: "PresetButton", letter: "T", tag: "button_preset", run: () => window.base.PresetButton_Click()},
                                {name: "SavesButton", letter: "S", tag: "button_saves", run: () => window.base.SavesButton_Click()},
                                {name: "PatchButton", letter: "P", tag: "button_patch", run: () => window.base.PatchButton_Click()},
                                {name: "wikiButton", letter: "?", tag: "button_wiki", run: () => window.base.WikiButton_Click()}
                            ]

                            ControlButton {
                                required property int index
                                required property var modelData

                                objectName: modelData.name
                                Place.margin: [0, 5, 255 - 50 * index, 0]
                                text: modelData.letter
                                tag: modelData.tag
                                onClicked: modelData.run()
                                onHoveredChanged: window.help(hovered, tag)
                            }
                        }
                    }

                    BottomRow {
                        Column {
                            column: 0
                            columns: 5

                            ActionButton {
                                objectName: "button_pack"
                                Place.h: Place.Left
                                visible: !(window.main?.list.conflicting ?? false)
                                key: 17
                                text: window.caption("button_pack", "INSTALL")
                                tag: "button_pack"
                                onClicked: window.base.Button_pack_Click()
                                onHoveredChanged: window.help(hovered, tag)
                            }

                            ActionButton {
                                objectName: "button_conflicting"
                                Place.h: Place.Left
                                visible: window.main?.list.conflicting ?? false
                                key: 20
                                text: window.caption("button_conflicting", "TOGGLE CONFLICTS")
                                tag: "button_conflicting"
                                onClicked: window.base.button_conflicting_Click()
                                onHoveredChanged: window.help(hovered, tag)
                            }
                        }

                        Column {
                            column: 1
                            columns: 5

                            ActionButton {
                                objectName: "button_editor"
                                Place.h: Place.Center
                                key: 19
                                text: window.caption("button_editor", "EDITORS")
                                tag: "button_editor"
                                onClicked: window.base.Button_editor_Click()
                                onHoveredChanged: window.help(hovered, tag)
                            }
                        }

                        Column {
                            column: 2
                            columns: 5

                            ActionButton {
                                objectName: "button_restore"
                                Place.h: Place.Center
                                key: 25
                                text: window.caption("button_restore", "RESTORE PATCH")
                                tag: "button_restore"
                                onClicked: window.base.Button_restore_Click()
                                onHoveredChanged: window.help(hovered, tag)
                            }
                        }

                        Column {
                            column: 3
                            columns: 5

                            ActionButton {
                                objectName: "button_scripts"
                                Place.h: Place.Center
                                key: 46
                                text: window.caption("button_scripts", "SCRIPTS")
                                tag: "button_scripts"
                                onClicked: window.base.button_scripts_Click()
                                onHoveredChanged: window.help(hovered, tag)
                            }
                        }

                        Column {
                            column: 4
                            columns: 5

                            ActionButton {
                                objectName: "button_run"
                                visible: false
                                key: 33
                                text: window.caption("button_run", "RUN THE GAME")
                                tag: "button_run"
                                onClicked: window.base.Button_run_Click()
                                onHoveredChanged: window.help(hovered, tag)
                            }
                        }
                    }
                }

                Item {
                    objectName: "mainControlsInstalledPkgs"
                    anchors.fill: parent
                    visible: window.panels?.mainControlsInstalledPkgs ?? false

                    CloseButton {
                        objectName: "button_ipclose"
                        onClicked: window.base.button_ipclose_Click()
                    }

                    BottomRow {
                        ActionButton {
                            objectName: "button_ip_apply"
                            Place.h: Place.Left
                            key: 33
                            text: window.caption("button_ip_apply", "SELECT IN KELVANE")
                            onClicked: window.base.button_ip_apply_Click()
                        }
                    }
                }

                HeaderLine {
                    objectName: "packageOptionHeader"
                    Place.margin: [630, window.column.headerTop ?? 620, 27, 0]
                    visible: window.layoutMode === PanelState.Options
                    text: window.caption("packageOptionHeader", "Package options")
                }

                OptionList {
                    objectName: "packageOptionScrollView"
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, window.column.optionsTop ?? 660, 20, 0]
                    width: 952
                    height: window.column.optionsHeight ?? 180
                    visible: window.layoutMode === PanelState.Options
                    base: window.base
                    delegate: OptionSelector {}
                    T.ScrollBar.vertical: ScrollBar6 {}
                }

                ButtonList {
                    objectName: "ic"
                    emptyText: window.main?.list.emptyText ?? ""
                    emptyLine.font.family: Theme6.bodyFont
                    emptyLine.font.pixelSize: 22
                    emptyLine.color: Theme6.headerColor
                    Place.h: Place.Left
                    Place.margin: [20, 170, 0, 60]
                    width: 590
                    spacing: 0
                    bottomMargin: 0
                    base: window.base
                    model: window.main?.list.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar6 {}
                }

                Item {
                    objectName: "noPkgsText"
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [20, 170, 0, 60]
                    width: 590
                    height: 400
                    visible: window.main?.list.noPackages ?? false

                    Caption {
                        objectName: "noPkgsTextC1"
                        Place.v: Place.Top
                        Place.margin: [20, 100, 20, 0]
                        visible: window.base.communityLinkShown
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 22
                        text: window.caption("noPkgsTextC1", "")

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onReleased: window.base.noPkgsText_Click()
                        }
                    }

                    Caption {
                        objectName: "noPkgsTextC2"
                        Place.v: Place.Top
                        Place.margin: [20, 250, 20, 0]
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 22
                        text: window.caption("noPkgsTextC2", "")
                    }
                }
            }

            Item {
                objectName: "scriptsControls"
                anchors.fill: parent
                visible: window.panels?.scriptsControls ?? false

                CloseButton {
                    objectName: "button_scrclose"
                    onClicked: window.base.button_scrclose_Click()
                }

                PackageSearch {
                    id: scriptSearchInput

                    objectName: "script_search_input"
                    tag: window.caption("script_search_input", "Search packages...")
                }
            }

            Item {
                objectName: "wikiControls"
                anchors.fill: parent
                visible: window.panels?.wikiControls ?? false

                CloseButton {
                    objectName: "button_wclose"
                    onClicked: window.base.Button_wclose_Click()
                }

                ButtonList {
                    objectName: "wic"
                    Place.h: Place.Left
                    Place.margin: [20, 100, 0, 60]
                    width: 590
                    spacing: 0
                    bottomMargin: 0
                    base: window.base
                    kind: ButtonList.HelpPages
                    model: window.main?.wiki.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar6 {}
                }
            }

            Item {
                objectName: "savesControls"
                anchors.fill: parent
                visible: window.panels?.savesControls ?? false

                CloseButton {
                    objectName: "closeButton2"
                    onClicked: window.base.Button_sexit_Click()
                }

                ControlButton {
                    objectName: "profilePath"
                    Place.margin: [0, 8, 60, 0]
                    text: "P"
                    onClicked: window.base.ProfilePath_Click()
                    onHoveredChanged: hovered ? window.base.ProfilePath_MouseEnter() : window.base.ProfilePath_MouseLeave()
                }

                ButtonList {
                    objectName: "savesList"
                    emptyText: window.main?.saves.emptyText ?? ""
                    emptyLine.font.family: Theme6.bodyFont
                    emptyLine.font.pixelSize: 22
                    emptyLine.color: Theme6.headerColor
                    Place.h: Place.Left
                    Place.margin: [20, 100, 0, 60]
                    width: 590
                    spacing: 0
                    bottomMargin: 0
                    base: window.base
                    kind: ButtonList.Saves
                    currentID: window.base.currentSave
                    model: window.main?.saves.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar6 {}
                }

                HeaderLine {
                    objectName: "langEntryLastSave"
                    Place.margin: [630, 730, 27, 0]
                    text: window.caption("langEntryLastSave", "Last selected slot")
                }

                Caption {
                    objectName: "lastSave"
                    Place.v: Place.Top
                    Place.margin: [640, 780, 27, 0]
                    elide: Text.ElideRight
                    font.pixelSize: 20
                    text: window.main?.saves.lastSave ?? ""
                }

                BottomRow {
                    Repeater {
                        // The saves bar from the left: each button's name, key, text and handler.
                        model: [
                            {name: "button_sadd", key: 30, text: "ADD CURRENT SAVE", run: () => window.base.Button_sadd_Click()},
                            {name: "button_sdel", key: 211, text: "DELETE SELECTED", run: () => window.base.Button_sdel_Click()},
                            {name: "button_sren", key: 19, text: "RENAME SELECTED", run: () => window.base.Button_sren_Click()}
                        ]

                        Column {
                            required property int index
                            required property var modelData

                            column: index
                            columns: 4

                            ActionButton {
                                objectName: parent.modelData.name
                                Place.h: Place.Left
                                key: parent.modelData.key
                                text: window.caption(objectName, parent.modelData.text)
                                tag: objectName
                                onClicked: parent.modelData.run()
                                onHoveredChanged: window.help(hovered, tag)
                            }
                        }
                    }

                    Column {
                        column: 3
                        columns: 4

                        ActionButton {
                            objectName: "button_run2"
                            visible: false
                            key: 33
                            text: window.caption("button_run2", "RUN THE GAME")
                            tag: "button_run"
                            onClicked: window.base.Button_run_Click()
                            onHoveredChanged: window.help(hovered, tag)
                        }
                    }
                }
            }

            Item {
                objectName: "selectEditorControls"
                anchors.fill: parent
                visible: window.editors?.selectEditorControls ?? false

                Repeater {
                    // This edition has one editor: its button, then the way back; both fade in together.
                    model: [{name: "buttonEditor2", choice: "1"}, {name: "buttonEditorBack", choice: "10"}]

                    InformButton {
                        required property int index
                        required property var modelData
                        property real level

                        objectName: modelData.name
                        Place.margin: [0, 160 + 70 * index, 0, 0]
                        enabled: window.editors?.buttonsEditorIn ?? false
                        opacity: level
                        text: window.caption(modelData.name, "text")
                        tag: modelData.choice
                        onClicked: window.base.buttonsEditor_Click(tag)

                        KeyFrames on level {
                            when: window.editors?.buttonsEditorIn ?? false
                            duration: 300
                            hold: true
                            to: 1
                        }
                    }
                }

                Title {
                    objectName: "langEntrySelEditor"
                    Place.h: Place.Center
                    Place.v: Place.Top
                    Place.margin: [0, 720, 0, 0]
                    height: 60
                    font.pixelSize: 45
                    color: Theme6.mainColor
                    text: window.caption("langEntrySelEditor", "text")
                }
            }

            Item {
                objectName: "weaponsEditorControls"
                anchors.fill: parent
                visible: window.editors?.openEditor === 1

                CloseButton {
                    objectName: "button_weclose"
                    onClicked: window.base.button_weclose_Click()
                }

                SearchBox {
                    id: weaponsSearch

                    objectName: "weaponsListSearch"
                    Place.margin: [25, 110, 0, 0]
                    tag: window.caption("weaponsListSearch", "Search...")
                    onTextChanged: window.base.weaponsListSearch_TextChanged(text)
                }

                EditorList {
                    objectName: "weaponsList"
                    Place.margin: [20, 170, 20, 60]
                    base: window.base
                    editor: 1
                    delegate: EditorLine {}
                    T.ScrollBar.vertical: ScrollBar6 {}
                }

                BottomRow {
                    Column {
                        column: 0
                        columns: 2

                        ActionButton {
                            objectName: "button_wesave"
                            Place.h: Place.Left
                            key: 28
                            text: window.caption("button_wesave", "SAVE WEAPONS")
                            onClicked: window.base.button_wesave_Click()
                        }
                    }

                    Column {
                        column: 1
                        columns: 2

                        ActionButton {
                            objectName: "button_wedelete"
                            Place.h: Place.Left
                            key: 211
                            text: window.caption("button_wedelete", "DELETE WEAPONS")
                            onClicked: window.base.button_wedelete_Click()
                        }
                    }
                }
            }

            Rectangle {
                objectName: "headerPictureViewerBg"
                anchors.fill: parent
                visible: window.base.dropHintShown || headerPictureViewer.visible
                color: "#99111111"

                ViewerRelease {
                    base: window.base
                }
            }

            Title {
                objectName: "packageInstallText"
                Place.v: Place.Top
                Place.margin: [100, 350, 100, 0]
                height: 200
                visible: window.base.dropHintShown
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 70
                text: window.base.packageInstallText
            }

            Picture {
                id: headerPictureViewer

                objectName: "headerPictureViewer"
                Place.margin: [100, 100, 100, 100]
                visible: String(source) !== ""
                source: window.main?.description.viewerPicture ?? ""
                mask: Theme6.texture("viewer_mask.png")

                ViewerRelease {
                    base: window.base
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    DialogLayer {
        id: overlay

        readonly property bool closing: dialog.fadeClass === "FadeOutAnim"

        anchors.fill: parent
        dialog: window.dialog
        veilRise: 100

        // The card fades; the panel behind it is built from tiles, one after the other, over the dimming veil.
        component Fade: Item {
            id: fade

            property int delay
            property int duration
            property real opened
            property real gone

            opacity: overlay.closing ? 1 - gone : opened

            KeyFrames on opened {
                when: overlay.fadingIn
                delay: fade.delay
                duration: fade.duration
                hold: true
                from: 0
                to: 1
            }

            KeyFrames on gone {
                when: overlay.closing
                duration: fade.duration
                hold: true
                to: 1
            }
        }

        StillScene {
            objectName: "dialogPicture"
            snow: snowLayer
            still: overlay.resting

            Item {
                objectName: "bg"
                anchors.fill: parent
                opacity: overlay.veil

                Rectangle {
                    anchors.fill: parent
                    color: "#99111111"
                }
            }

            Item {
                id: panel

                objectName: "dialog"
                // A long text makes the panel taller, downwards from its top row, and the panel stays in the middle.
                readonly property real grown: description.extra

                Place.h: Place.Center
                Place.v: Place.Center
                Place.margin: [0, 0, 0, grown]
                width: 1310
                height: 850
                transform: [overlay.refusal]

                Flash {
                    objectName: "AnimPicTop"
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [110, 212, 0, 0]
                    width: 400
                    height: 20
                    opening: overlay.fadingIn
                    closing: overlay.closing
                    shownAt: 40
                    closedAt: 220

                    Picture {
                        anchors.fill: parent
                        source: Theme6.texture("tx_msg_topline.png")
                    }
                }

                Flash {
                    objectName: "AnimPicBottom"
                    Place.h: Place.Right
                    Place.v: Place.Bottom
                    Place.margin: [0, 0, 110, 204 - panel.grown]
                    width: 1050
                    height: 30
                    opening: overlay.fadingIn
                    closing: overlay.closing
                    shownAt: 180
                    closedAt: 340

                    Picture {
                        anchors.fill: parent
                        source: Theme6.texture("tx_msg_bottomline.png")
                    }
                }

                Repeater {
                    // Each piece of the panel: where it lies and when it shows. The A pieces build the panel one by one
                    // and give way at 300 ms to the B pieces, which leave one by one when the dialog closes.
                    model: [
                        {name: "AnimARect1", at: [110, 220, 50, 135], shown: 20, hidden: 300},
                        {name: "AnimARect2", at: [160, 220, 950, 135], shown: 40, hidden: 300},
                        {name: "AnimARect3", at: [1110, 220, 50, 135], shown: 60, hidden: 300},
                        {name: "AnimARect4", at: [1160, 220, 40, 270], shown: 80, hidden: 300},
                        {name: "AnimARect5", at: [160, 355, 1000, 135], shown: 100, hidden: 300},
                        {name: "AnimARect6", at: [110, 355, 50, 270], shown: 120, hidden: 300},
                        {name: "AnimARect7", at: [160, 490, 1000, 135], shown: 140, hidden: 300},
                        {name: "AnimARect8", at: [1160, 490, 40, 135], shown: 160, hidden: 300},
                        {name: "AnimRectFull", at: [110, 220, 1090, 405]},
                        {name: "AnimBRect1", at: [1150, 220, 50, 135], shown: 300, closed: 220},
                        {name: "AnimBRect2", at: [1100, 220, 50, 135], shown: 300, closed: 240},
                        {name: "AnimBRect3", at: [160, 220, 940, 135], shown: 300, closed: 260},
                        {name: "AnimBRect3b", at: [110, 355, 50, 135], shown: 300, closed: 260},
                        {name: "AnimBRect4", at: [110, 220, 50, 135], shown: 300, closed: 280},
                        {name: "AnimBRect4b", at: [160, 355, 50, 135], shown: 300, closed: 280},
                        {name: "AnimBRect5", at: [210, 355, 940, 135], shown: 300, closed: 300},
                        {name: "AnimBRect5b", at: [1150, 490, 50, 135], shown: 300, closed: 300},
                        {name: "AnimBRect6", at: [1150, 355, 50, 135], shown: 300, closed: 320},
                        {name: "AnimBRect6b", at: [1100, 490, 50, 135], shown: 300, closed: 320},
                        {name: "AnimBRect7", at: [160, 490, 940, 135], shown: 300, closed: 340},
                        {name: "AnimBRect8", at: [110, 490, 50, 135], shown: 300, closed: 360}
                    ]

                    Flash {
                        required property var modelData

                        objectName: modelData.name
                        x: modelData.at[0]
                        y: modelData.at[1]
                        width: modelData.at[2]
                        // The pieces along the foot of the panel reach down as far as it does.
                        height: modelData.at[3] + (modelData.at[1] + modelData.at[3] === 625 ? panel.grown : 0)
                        opening: overlay.fadingIn
                        closing: overlay.closing
                        shownAt: modelData.shown ?? -1
                        hiddenAt: modelData.hidden ?? -1
                        closedAt: modelData.closed ?? -1

                        Rectangle {
                            anchors.fill: parent
                            color: Theme6.panelColor
                        }
                    }
                }

                Fade {
                    objectName: "Controls"
                    Place.margin: [110, 220, 110, 220 - panel.grown]
                    delay: 200
                    duration: 200

                    Caption {
                        Place.h: Place.Left
                        Place.v: Place.Top
                        Place.margin: [70, 27, 0, 0]
                        font.pixelSize: 16
                        color: Theme6.mainColor
                        text: "KV 10-200"
                    }

                    Caption {
                        Place.h: Place.Right
                        Place.v: Place.Top
                        Place.margin: [0, 27, 70, 0]
                        font.pixelSize: 16
                        color: Theme6.mainColor
                        text: "KLV-001A RX-20C400-0007"
                    }

                    Rectangle {
                        Place.v: Place.Top
                        Place.margin: [60, 50, 60, 0]
                        height: 2
                        color: Theme6.mainColor
                    }

                    Picture {
                        objectName: "WarnIcon"
                        Place.h: Place.Left
                        Place.v: Place.Top
                        Place.margin: [60, 65, 0, 0]
                        width: 90
                        height: 90
                        visible: window.dialog.warnIconVisible
                        source: Theme6.texture("tx_msg_warningicon.png")
                    }

                    Rectangle {
                        Place.h: Place.Left
                        Place.v: Place.Top
                        Place.margin: [170, 80, 0, 0]
                        width: 2
                        height: 60
                        color: Theme6.mainColor
                    }

                    Title {
                        objectName: "dialog_header"
                        Place.v: Place.Top
                        Place.margin: [200, 85, 60, 0]
                        height: 60
                        elide: Text.ElideRight
                        font.pixelSize: 45
                        color: Theme6.mainColor
                        text: window.dialog.header
                    }

                    Rectangle {
                        Place.v: Place.Top
                        Place.margin: [60, 170, 60, 0]
                        height: 6
                        color: Theme6.mainColor
                    }

                    // A long text makes the panel taller, as far as the window has room for; only then does it take
                    // smaller type.
                    DialogText {
                        id: description

                        Place.margin: [60, 200, 60, 60]
                        roomHeight: 150
                        growth: 200
                        font.family: Theme6.bodyFont
                        font.pixelSize: 22
                        color: Theme6.headerColor
                        text: window.dialog.desc

                        T.ScrollBar.vertical: ScrollBar6 {}
                    }

                    SearchBox {
                        objectName: "dialog_input"
                        Place.margin: [60, 280 + description.extra, 0, 0]
                        dialog: true
                        visible: window.dialog.inputVisible
                        text: window.dialog.inputText
                        onTextChanged: window.dialog.inputText = text
                    }

                    // The answers stand flush right, in the order OK, No, Cancel; a hidden one takes no room.
                    Stack {
                        Place.h: Place.Right
                        Place.margin: [300, 345 + description.extra, 60, 20]
                        horizontal: true

                        ActionButton {
                            objectName: "button_ok"
                            Place.margin: [40, 0, 0, 0]
                            dialog: true
                            key: 57
                            visible: window.dialog.okVisible
                            enabled: window.dialog.buttonsEnabled
                            text: window.dialog.okText
                            onClicked: window.dialog.button_ok_Click()
                        }

                        ActionButton {
                            objectName: "button_nok"
                            Place.margin: [40, 0, 0, 0]
                            dialog: true
                            key: 1
                            visible: window.dialog.nokVisible
                            enabled: window.dialog.buttonsEnabled
                            text: window.dialog.nokText
                            onClicked: window.dialog.button_nok_Click()
                        }

                        ActionButton {
                            objectName: "button_cancel"
                            Place.margin: [40, 0, 0, 0]
                            dialog: true
                            key: 1
                            visible: window.dialog.cancelVisible
                            enabled: window.dialog.buttonsEnabled
                            text: window.dialog.cancelText
                            onClicked: window.dialog.button_cancel_Click()
                        }
                    }

                    // The one loading picture of this window, whatever the dialog asks for, in the warning's place.
                    LoadingSpinner {
                        objectName: "loadingPic1"
                        Place.h: Place.Left
                        Place.v: Place.Top
                        Place.margin: [60, 65, 0, 0]
                        visible: window.dialog.loadingPicture === 1
                    }

                    ProgressArc {
                        objectName: "progressBar"
                        Place.h: Place.Left
                        Place.v: Place.Top
                        Place.margin: [55, 60, 0, 0]
                        radius: 50
                        thickness: 3
                        color: Theme6.mainColor
                        visible: window.dialog.progressVisible
                        percent: window.dialog.progress
                    }
                }
            }
        }
    }
}
