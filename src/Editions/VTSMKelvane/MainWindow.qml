import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane
import VTSMKelvane

KelvaneWindow {
    id: window

    // The backgrounds in the order of the controller's index.
    readonly property var backgrounds: ["", "_aurora", "_bloom", "_dunes", "_dusk", "_falls", "_glacier", "_lagoon",
        "_meadow", "_mesa", "_mist", "_orchard", "_pylons", "_shore", "_starfall"]
    readonly property int layoutMode: panels ? panels.layout : PanelState.Base
    readonly property int optionCount: main ? main.optionRows.count : 0
    readonly property var editors: main ? main.editors : null
    // Where the description and the options stand, by what the right-hand column shows and how many options there are.
    readonly property var column: layoutMode === PanelState.Wiki ? {descTop: 100, descHeight: 660}
        : layoutMode === PanelState.FirstRun ? {descTop: 150, descHeight: 260, descWidth: 900, descRight: 40}
        : layoutMode !== PanelState.Options ? {descTop: 90, descHeight: 725}
        : optionCount === 1 ? {descTop: 90, descHeight: 630, optionsTop: 770, optionsHeight: 65, headerTop: 735}
        : optionCount === 2 ? {descTop: 90, descHeight: 570, optionsTop: 705, optionsHeight: 130, headerTop: 675}
        : {descTop: 90, descHeight: 480, optionsTop: 610, optionsHeight: 220, headerTop: 575}

    objectName: "mainWindow"
    title: "Vantrel Solmere Kelvane"
    icon: Qt.resolvedUrl("Resources/vantrelsolmere.ico")
    themeColors: ({"ui_mainColor": ThemeSM.mainColor, "ui_headerColor": ThemeSM.headerColor,
                      "ui_textColor": ThemeSM.textColor})

    pickerStyle {
        bodyFont: "VT Sans"
        titleFont: "VTZ"
        titleWeight: Font.Medium
        titleSize: 28
        panel: "#140C12"
        field: "#0A0609"
        frame: "#5A3A4E"
        accent: ThemeSM.mainColor
        text: ThemeSM.text
        softText: ThemeSM.softText
        hover: "#2E1B28"
        chosen: ThemeSM.mainColor
        chosenText: "black"
        folder: "#F29BD0"
        radius: 3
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
        Place.margin: [0, 20, 30, 0]
        text: "X"
    }

    // The search field of the main page and of the scripts panel: the pointer gives it the keys.
    component PackageSearch: SearchBox {
        Place.margin: [30, 90, 0, 0]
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

    component ShadowText: TextBlock {
        font.family: "VT Sans"
        color: "white"
        shadow: ThemeSM.shadow
    }

    // An editor panel: its close button, search field, rows and the save and delete buttons.
    component EditorPanel: Item {
        id: panel

        property alias closeName: close.objectName
        property alias searchName: search.objectName
        property alias searchTag: search.tag
        property alias listName: list.objectName
        // The tag of the editor's chooser button.
        property alias editor: list.editor
        property alias saveName: save.objectName
        property alias saveText: save.text
        property alias deleteName: remove.objectName
        property alias deleteText: remove.text

        signal closeClicked
        signal searchChanged(string text)
        signal saveClicked
        signal deleteClicked

        anchors.fill: parent

        CloseButton {
            id: close

            onClicked: panel.closeClicked()
        }

        SearchBox {
            id: search

            Place.margin: [30, 90, 0, 0]
            onTextChanged: panel.searchChanged(text)
        }

        EditorList {
            id: list

            Place.margin: [30, 150, 30, 80]
            base: window.base
            editor: 0
            delegate: EditorLine {}
            T.ScrollBar.vertical: ScrollBarSM {}
        }

        BottomRow {
            Column {
                column: 0
                columns: 2

                ActionButton {
                    id: save

                    Place.h: Place.Left
                    key: 28
                    onClicked: panel.saveClicked()
                }
            }

            Column {
                column: 1
                columns: 2

                ActionButton {
                    id: remove

                    Place.h: Place.Left
                    key: 211
                    onClicked: panel.deleteClicked()
                }
            }
        }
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
                source: ThemeSM.backgrounds + "tx_mainmenu_vtsm" + window.backgrounds[window.main?.background.index ?? 0]
                        + ".jpg"
            }
        }

        SnowLayer {
            id: snowLayer
            objectName: "snow"
            anchors.fill: parent
            visible: snow?.snowing ?? false
            snow: window.main?.snow ?? null
            underDialog: window.dialog.shown
            // The snow rests on the search box, and falls past its place while none shows; the top of the bottom bar
            // always holds it.
            ledgesShown: searchInput.visible || scriptSearchInput.visible || rewardEditor.visible || weaponsEditor.visible
        }

        StillScene {
            id: controlsScene

            snow: snowLayer
            // The picture viewer and the drop hint lie over the lists.
            livePartsAllowed: !window.base.dropHintShown && !headerPictureViewer.visible

            // The dark panel with its ragged edges.
            Picture {
                Place.h: Place.Left
                Place.v: Place.Top
                width: 1600
                height: 840
                stretch: Picture.Fill
                source: ThemeSM.texture("tx_backdrop_sm.png")
            }

            Picture {
                Place.h: Place.Left
                Place.v: Place.Top
                Place.margin: [30, 17, 0, 0]
                width: 80
                height: 50
                source: ThemeSM.texture("emblem_sm.png")
            }

            Line {
                Place.v: Place.Top
                Place.margin: [30, 70, 30, 0]
                height: 3
            }

            ShadowText {
                objectName: "langEntryHeader"
                Place.v: Place.Top
                Place.margin: [200, 15, 200, 0]
                height: 50
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 40
                font.weight: Font.Medium
                text: window.caption("langEntryHeader", "Solmere Kelvane")

                TitleArea {
                    base: window.base
                }
            }

            ShadowText {
                objectName: "versionText"
                Place.v: Place.Top
                Place.margin: [100, 30, 1030, 0]
                elide: Text.ElideRight
                font.pixelSize: 18
                text: window.caption("versionText", "Unknown version")
            }

            // The black band along the bottom, a little wider than the window so that no gap shows at its ends.
            Picture {
                Place.v: Place.Top
                Place.margin: [-2, 845, -2, 0]
                height: 55
                stretch: Picture.UniformToFill
                source: ThemeSM.texture("bottom_band.png")
            }

            TextBlock {
                objectName: "editorListColumnDesc"
                Place.v: Place.Top
                Place.margin: [500, 100, 40, 0]
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                font.family: "VT Sans"
                font.pixelSize: 18
                color: ThemeSM.listText
                text: window.editors?.editorListColumnDesc ?? ""
            }

            Rectangle {
                objectName: "packageDescription"
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [0, window.column.descTop, window.column.descRight ?? 27, 0]
                width: window.column.descWidth ?? 945
                height: window.column.descHeight
                visible: !(window.editors?.selectEditorControls ?? false) && (window.editors?.openEditor ?? -1) < 0
                color: "#3F000000"

                DescriptionView {
                    anchors.fill: parent
                    anchors.margins: 10
                    anchors.rightMargin: 16
                    base: window.base
                    font: Qt.font({family: "VT Sans", pixelSize: 19})
                    textColor: "white"
                    scrollBar: descriptionScroll
                }

                ScrollBarSM {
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

                ControlButton {
                    objectName: "closeFRButton"
                    Place.margin: [0, 20, 30, 0]
                    text: "X"
                    onClicked: window.base.Button_exit_Click()
                }

                ColumnLine {}

                HeaderLine {
                    Place.margin: [26, 100, 680, 0]
                    text: "Select language"
                }

                ButtonList {
                    objectName: "fric_langs"
                    Place.h: Place.Left
                    Place.margin: [26, 150, 0, 70]
                    width: 580
                    base: window.base
                    scene: controlsScene
                    kind: ButtonList.Languages
                    model: window.main?.firstRun.languages ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBarSM {}
                }

                HeaderLine {
                    Place.margin: [630, 100, 33, 0]
                    text: "Description"
                }

                HeaderLine {
                    objectName: "fi_settings_header"
                    Place.margin: [630, 420, 33, 0]
                    visible: window.main?.firstRun.hasProfiles ?? false
                    text: "Select settings file"
                }

                ButtonList {
                    objectName: "fric_settings"
                    Place.h: Place.Right
                    Place.margin: [0, 470, 27, 85]
                    width: 945
                    visible: window.main?.firstRun.hasProfiles ?? false
                    base: window.base
                    scene: controlsScene
                    kind: ButtonList.Profiles
                    model: window.main?.firstRun.profiles ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBarSM {}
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
                        Place.margin: [0, 20, 180, 0]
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
                        Place.margin: [0, 20, 130, 0]
                        text: window.panels?.expandButtonText ?? "<"
                        tag: "button_expand"
                        onClicked: window.base.expandButton_Click()
                        onHoveredChanged: window.help(hovered, tag)
                    }

                    ControlButton {
                        objectName: "minimizeButton"
                        Place.margin: [0, 20, 80, 0]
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
                        Place.margin: [0, 15, 175, 0]
                        width: 300
                        height: 50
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

                ColumnLine {}

                HeaderLine {
                    objectName: "packageOptionHeader"
                    Place.margin: [630, window.column.headerTop ?? 575, 27, 0]
                    visible: window.layoutMode === PanelState.Options
                    text: window.caption("packageOptionHeader", "Package options")
                }

                OptionList {
                    objectName: "packageOptionScrollView"
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, window.column.optionsTop ?? 610, 27, 0]
                    width: 945
                    height: window.column.optionsHeight ?? 220
                    visible: window.layoutMode === PanelState.Options
                    base: window.base
                    delegate: OptionSelector {}
                    T.ScrollBar.vertical: ScrollBarSM {}
                }

                ButtonList {
                    objectName: "ic"
                    emptyText: window.main?.list.emptyText ?? ""
                    emptyLine.font.family: "VT Sans"
                    emptyLine.font.pixelSize: 21
                    emptyLine.color: ThemeSM.softText
                    Place.h: Place.Left
                    Place.margin: [26, 150, 0, 70]
                    width: 580
                    base: window.base
                    scene: controlsScene
                    model: window.main?.list.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBarSM {}
                }

                Item {
                    objectName: "noPkgsText"
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [26, 150, 0, 70]
                    width: 580
                    height: 400
                    visible: window.main?.list.noPackages ?? false

                    ShadowText {
                        objectName: "noPkgsTextC1"
                        Place.v: Place.Top
                        Place.margin: [20, 100, 20, 0]
                        visible: window.base.communityLinkShown
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 21
                        color: ThemeSM.softText
                        text: window.caption("noPkgsTextC1", "")

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onReleased: window.base.noPkgsText_Click()
                        }
                    }

                    ShadowText {
                        objectName: "noPkgsTextC2"
                        Place.v: Place.Top
                        Place.margin: [20, 250, 20, 0]
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 21
                        color: ThemeSM.softText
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
                    Place.margin: [26, 100, 0, 70]
                    width: 580
                    base: window.base
                    scene: controlsScene
                    kind: ButtonList.HelpPages
                    model: window.main?.wiki.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBarSM {}
                }
            }

            Item {
                objectName: "selectEditorControls"
                anchors.fill: parent
                visible: window.editors?.selectEditorControls ?? false

                Picture {
                    objectName: "topImageEditor"
                    Place.v: Place.Top
                    Place.margin: [0, 100, 0, 0]
                    height: 141
                    source: ThemeSM.texture("emblem_sm.png")
                }

                Repeater {
                    // The chooser's buttons, each with the editor it opens, fading in one after the other.
                    model: [{name: "buttonEditor1", choice: "0"}, {name: "buttonEditor2", choice: "1"},
                        {name: "buttonEditorBack", choice: "10"}]

                    InformButton {
                        required property int index
                        required property var modelData
                        property real level

                        objectName: modelData.name
                        Place.margin: [0, 260 + 70 * index, 0, 0]
                        enabled: window.editors?.buttonsEditorIn ?? false
                        opacity: level
                        text: window.caption(modelData.name, "text")
                        tag: modelData.choice
                        onClicked: window.base.buttonsEditor_Click(tag)

                        KeyFrames on level {
                            when: window.editors?.buttonsEditorIn ?? false
                            delay: 100 * (index + 1)
                            duration: 300
                            hold: true
                            to: 1
                        }
                    }
                }

                ShadowText {
                    objectName: "langEntrySelEditor"
                    Place.h: Place.Center
                    Place.v: Place.Top
                    Place.margin: [0, 720, 0, 0]
                    height: 35
                    font.family: "VTZ"
                    font.pixelSize: 28
                    text: window.caption("langEntrySelEditor", "text")
                }
            }

            EditorPanel {
                id: rewardEditor

                objectName: "rewardEditorControls"
                visible: window.editors?.openEditor === 0
                closeName: "button_reclose"
                searchName: "rewardsListSearch"
                searchTag: "Search..."
                listName: "rewardsList"
                editor: 0
                saveName: "button_resave"
                saveText: window.caption("button_resave", "SAVE REWARDS")
                deleteName: "button_redelete"
                deleteText: window.caption("button_redelete", "DELETE REWARDS")
                onCloseClicked: window.base.Button_reclose_Click()
                onSaveClicked: window.base.Button_resave_Click()
                onDeleteClicked: window.base.button_redelete_Click()
                onSearchChanged: text => window.base.rewardsListSearch_TextChanged(text)
            }

            EditorPanel {
                id: weaponsEditor

                objectName: "weaponsEditorControls"
                visible: window.editors?.openEditor === 1
                closeName: "button_weclose"
                searchName: "weaponsListSearch"
                searchTag: window.caption("weaponsListSearch", "Search...")
                listName: "weaponsList"
                editor: 1
                saveName: "button_wesave"
                saveText: window.caption("button_wesave", "SAVE WEAPONS")
                deleteName: "button_wedelete"
                deleteText: window.caption("button_wedelete", "DELETE WEAPONS")
                onCloseClicked: window.base.button_weclose_Click()
                onSaveClicked: window.base.button_wesave_Click()
                onDeleteClicked: window.base.button_wedelete_Click()
                onSearchChanged: text => window.base.weaponsListSearch_TextChanged(text)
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
                    Place.margin: [0, 20, 80, 0]
                    text: "P"
                    onClicked: window.base.ProfilePath_Click()
                    onHoveredChanged: hovered ? window.base.ProfilePath_MouseEnter() : window.base.ProfilePath_MouseLeave()
                }

                ColumnLine {}

                ButtonList {
                    objectName: "savesList"
                    emptyText: window.main?.saves.emptyText ?? ""
                    emptyLine.font.family: "VT Sans"
                    emptyLine.font.pixelSize: 21
                    emptyLine.color: ThemeSM.softText
                    Place.h: Place.Left
                    Place.margin: [26, 100, 0, 80]
                    width: 580
                    base: window.base
                    scene: controlsScene
                    kind: ButtonList.Saves
                    currentID: window.base.currentSave
                    model: window.main?.saves.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBarSM {}
                }

                HeaderLine {
                    objectName: "langEntryLastSave"
                    Place.margin: [630, 735, 27, 0]
                    text: window.caption("langEntryLastSave", "Last selected slot")
                }

                TextBlock {
                    objectName: "lastSave"
                    Place.v: Place.Top
                    Place.margin: [630, 790, 27, 0]
                    elide: Text.ElideRight
                    font.family: "VT Sans"
                    font.pixelSize: 18
                    color: ThemeSM.listText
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

            Rectangle {
                objectName: "headerPictureViewerBg"
                anchors.fill: parent
                visible: window.base.dropHintShown || headerPictureViewer.visible
                color: "#BB000000"

                ViewerRelease {
                    base: window.base
                }
            }

            ShadowText {
                objectName: "packageInstallText"
                Place.v: Place.Top
                Place.margin: [100, 350, 100, 0]
                height: 200
                visible: window.base.dropHintShown
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 40
                font.weight: Font.Medium
                text: window.base.packageInstallText
            }

            Picture {
                id: headerPictureViewer

                objectName: "headerPictureViewer"
                Place.margin: [100, 100, 100, 100]
                visible: String(source) !== ""
                source: window.main?.description.viewerPicture ?? ""
                mask: ThemeSM.texture("viewer_mask.png")

                ViewerRelease {
                    base: window.base
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    DialogLayer {
        id: overlay

        anchors.fill: parent
        dialog: window.dialog

        StillScene {
            objectName: "dialogPicture"
            snow: snowLayer
            still: overlay.resting

            Item {
                objectName: "bg"
                anchors.fill: parent

                Rectangle {
                    anchors.fill: parent
                    opacity: overlay.veil
                    color: "#BB000000"
                }

                // The band behind the card: three pink glows, two ornaments and a black strip with soft ends, which
                // opens from half its height.
                Item {
                    id: dialogBand

                    objectName: "resizeGrid"
                    Place.h: Place.Center
                    Place.v: Place.Center
                    // The dialog goes at once as it closes; the veil sinks behind it.
                    visible: overlay.fadingIn
                    width: 1310
                    height: 550
                    // From half the height to the whole.
                    property real opened

                    readonly property Scale opening: Scale {
                        origin.x: 655
                        origin.y: 275
                        yScale: 0.5 + 0.5 * dialogBand.opened
                    }

                    transform: [opening, overlay.refusal]

                    KeyFrames on opened {
                        when: overlay.fadingIn
                        duration: 110
                        hold: true
                        to: 1
                    }

                    Repeater {
                        model: [-200, 0, 200]

                        Shade {
                            required property int modelData

                            Place.margin: [modelData, 0, 0, 0]
                            width: 550
                            height: 550
                            radial: true
                            colors: [ThemeSM.glow, ThemeSM.glow, "transparent"]
                            offsets: [0, 0.6, 1]
                        }
                    }

                    Picture {
                        Place.v: Place.Top
                        Place.margin: [0, 15 - description.stretch / 2, 0, 0]
                        height: 110
                        source: ThemeSM.texture("ornament_top.png")
                    }

                    Picture {
                        Place.v: Place.Top
                        Place.margin: [0, 415 + description.stretch / 2, 0, 0]
                        height: 130
                        source: ThemeSM.texture("ornament_bottom.png")
                    }

                    // As tall as the dialog in it.
                    Rectangle {
                        Place.h: Place.Center
                        width: 1000
                        height: 350 + description.stretch
                        color: "black"

                        Rectangle {
                            Place.margin: [100, -3, 100, -3]
                            color: "transparent"
                            border.color: "black"
                            border.width: 5
                            radius: 50
                        }
                    }

                    Shade {
                        Place.margin: [1155, 0, 0, 0]
                        width: 155
                        height: 350 + description.stretch
                        colors: ["black", "transparent"]
                        start: Qt.point(0, 0)
                        end: Qt.point(1, 0)
                    }

                    Shade {
                        Place.margin: [-1155, 0, 0, 0]
                        width: 155
                        height: 350 + description.stretch
                        colors: ["transparent", "black"]
                        start: Qt.point(0, 0)
                        end: Qt.point(1, 0)
                    }
                }

                Item {
                    objectName: "fadeGrid"
                    Place.h: Place.Center
                    Place.v: Place.Center
                    visible: overlay.fadingIn
                    transform: [overlay.refusal]
                    width: 1000
                    height: 350 + description.stretch
                    opacity: level
                    property real level

                    KeyFrames on level {
                        when: overlay.fadingIn
                        duration: 100
                        hold: true
                        to: 1
                    }

                    ShadowText {
                        objectName: "dialog_header"
                        Place.margin: [0, 0, 0, 269 + description.stretch]
                        height: 35
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.family: "VTZ"
                        font.pixelSize: 28
                        text: window.dialog.header
                    }

                    // A long text pushes the field and the buttons down into the band's empty foot, and then makes the
                    // band taller.
                    DialogText {
                        id: description

                        readonly property real foot: window.dialog.nokVisible ? 20 : 80
                        readonly property real stretch: Math.max(0, extra - foot)

                        Place.margin: [10, 74, 10, 169 - extra + stretch]
                        roomHeight: 107
                        growth: foot + 200
                        horizontalAlignment: Text.AlignHCenter
                        font.family: "VT Sans"
                        font.pixelSize: 21
                        color: ThemeSM.softText
                        shadow: ThemeSM.shadow
                        text: window.dialog.desc

                        T.ScrollBar.vertical: ScrollBarSM {}
                    }

                    SearchBox {
                        objectName: "dialog_input"
                        Place.margin: [300, 141 + description.extra, 0, 0]
                        dialog: true
                        visible: window.dialog.inputVisible
                        text: window.dialog.inputText
                        onTextChanged: window.dialog.inputText = text
                    }

                    DialogButton {
                        objectName: "button_ok"
                        Place.margin: [200, 200 + description.extra, 0, 0]
                        visible: window.dialog.okVisible
                        enabled: window.dialog.buttonsEnabled
                        text: window.dialog.okText
                        onClicked: window.dialog.button_ok_Click()
                    }

                    DialogButton {
                        objectName: "button_nok"
                        Place.margin: [200, 265 + description.extra, 0, 0]
                        visible: window.dialog.nokVisible
                        enabled: window.dialog.buttonsEnabled
                        text: window.dialog.nokText
                        onClicked: window.dialog.button_nok_Click()
                    }

                    DialogButton {
                        objectName: "button_cancel"
                        Place.margin: [200, 135, 0, 0]
                        visible: window.dialog.cancelVisible
                        enabled: window.dialog.buttonsEnabled
                        text: window.dialog.cancelText
                        onClicked: window.dialog.button_cancel_Click()
                    }

                    // The one loading picture of this window, whatever the dialog asks for.
                    LoadingPicture {
                        objectName: "loadingPic1"
                        Place.margin: [389, 220, 389, 45]
                        visible: window.dialog.loadingPicture === 1
                    }

                    ProgressArc {
                        objectName: "progressBar"
                        Place.margin: [0, 177, 0, 0]
                        radius: 50
                        thickness: 3
                        color: ThemeSM.mainColor
                        visible: window.dialog.progressVisible
                        percent: window.dialog.progress
                    }
                }
            }
        }
    }
}
