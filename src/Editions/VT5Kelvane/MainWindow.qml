import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane
import VT5Kelvane

KelvaneWindow {
    id: window

    // The backgrounds in the order of the controller's index.
    readonly property var backgrounds: ["", "_autumn", "_canyon", "_dawn", "_farm", "_lake", "_lookout", "_marsh",
        "_moonrise", "_peaks", "_pines", "_prairie", "_river", "_storm", "_winter"]
    // Where the description and the options stand, as the controller's layout has them.
    readonly property var column: base.panelLayout

    title: "Vantrel 5 Kelvane"
    icon: Qt.resolvedUrl("Resources/vantrel5.ico")
    themeColors: ({"ui_mainColor": Theme5.mainColor, "ui_headerColor": Theme5.headerColor,
                      "ui_textColor": Theme5.textColor})

    pickerStyle {
        bodyFont: "VT Text"
        titleFont: "VTZ"
        titleWeight: Font.Medium
        titleSize: 28
        panel: "#101010"
        field: "#070707"
        frame: "#4A4A4A"
        accent: Theme5.mainColor
        text: "#F2F2F2"
        softText: "#B4B4B4"
        hover: "#2B2418"
        chosen: Theme5.mainColor
        chosenText: "black"
        folder: Theme5.mainColor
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
                source: Theme5.backgrounds + "tx_mainmenu_vt5" + window.backgrounds[window.main?.background.index ?? 0]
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
            // The snow rests on the search box, and falls past its place while none shows.
            ledgesShown: searchInput.visible || scriptSearchInput.visible || rewardEditor.visible || weaponsEditor.visible
        }

        StillScene {
            id: controlsScene

            snow: snowLayer
            // The picture viewer and the drop hint lie over the lists.
            livePartsAllowed: !window.base.dropHintShown && !headerPictureViewer.visible

            Picture {
                Place.h: Place.Left
                Place.v: Place.Top
                width: 1600
                height: 840
                stretch: Picture.Fill
                source: Theme5.texture("tx_backdrop.png")
            }

            Picture {
                Place.h: Place.Left
                Place.v: Place.Top
                Place.margin: [30, 17, 0, 0]
                width: 80
                height: 50
                source: Theme5.texture("tx_mainmenu_header_1.png")
            }

            Picture {
                Place.v: Place.Top
                Place.margin: [30, 70, 30, 0]
                height: 10
                stretch: Picture.Fill
                source: Theme5.texture("tx_top_line.png")
            }

            TextBlock {
                objectName: "langEntryHeader"
                Place.v: Place.Top
                Place.margin: [200, 25, 200, 0]
                height: 35
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.family: "VTZ Title"
                font.pixelSize: 30
                color: "white"
                text: window.caption("langEntryHeader", "VANTREL 5 KELVANE")

                TitleArea {
                    base: window.base
                }
            }

            TextBlock {
                objectName: "versionText"
                Place.v: Place.Top
                Place.margin: [130, 35, 1000, 0]
                elide: Text.ElideRight
                font.family: "VT Text"
                font.pixelSize: 18
                color: "white"
                text: window.caption("versionText", "Unknown version")
            }

            Rectangle {
                Place.margin: [0, 850, 0, 0]
                color: "#BB000000"
            }

            TextBlock {
                objectName: "editorListColumnDesc"
                Place.v: Place.Top
                Place.margin: [500, 100, 40, 0]
                horizontalAlignment: Text.AlignRight
                font.family: "VT Text"
                font.pixelSize: 18
                color: "#DCDCDC"
                text: window.main?.editors.editorListColumnDesc ?? ""
            }

            Rectangle {
                objectName: "packageDescription"
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: window.column.descriptionMargin
                width: window.column.descriptionWidth
                height: window.column.descriptionHeight
                visible: !(window.main?.editors.selectEditorControls ?? false) && window.main?.editors.openEditor === -1
                color: "#3F000000"

                DescriptionView {
                    anchors.fill: parent
                    anchors.margins: 10
                    anchors.rightMargin: 16
                    base: window.base
                    font: Qt.font({family: "VT Text", pixelSize: 19})
                    textColor: "white"
                    scrollBar: descriptionScroll
                }

                ScrollBar5 {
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

                CenterLine {}

                HeaderLine {
                    Place.margin: [26, 100, 1010, 0]
                    text: "Select language"
                }

                ButtonList {
                    objectName: "fric_langs"
                    Place.h: Place.Left
                    Place.margin: [26, 140, 0, 85]
                    width: 580
                    base: window.base
                    scene: controlsScene
                    kind: ButtonList.Languages
                    model: window.main?.firstRun.languages ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar5 {}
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
                    T.ScrollBar.vertical: ScrollBar5 {}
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
                        id: updateButton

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

                    ControlButton {
                        objectName: "closeButton"
                        Place.margin: [0, 20, 30, 0]
                        text: "X"
                        onClicked: window.base.Button_exit_Click()
                    }

                    SearchBox {
                        id: searchInput

                        objectName: "search_input"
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

                    Item {
                        objectName: "ExpandMenu"
                        Place.h: Place.Right
                        Place.v: Place.Top
                        Place.margin: [0, 15, 175, 0]
                        width: 300
                        height: 50
                        visible: window.panels?.expandMenu ?? false

                        Rectangle {
                            anchors.fill: parent
                            color: "#EE000000"
                        }

                        ControlButton {
                            objectName: "ClearButton"
                            Place.margin: [0, 5, 255, 0]
                            text: "D"
                            tag: "button_clear"
                            onClicked: window.base.Button_clear_Click()
                            onHoveredChanged: window.help(hovered, tag)
                        }

                        ControlButton {
                            objectName: "InstalledButton"
                            Place.margin: [0, 5, 205, 0]
                            text: "I"
                            tag: "button_installed"
                            onClicked: window.base.InstalledButton_Click()
                            onHoveredChanged: window.help(hovered, tag)
                        }

                        ControlButton {
                            objectName: "PresetButton"
                            Place.margin: [0, 5, 155, 0]
                            text: "T"
                            tag: "button_preset"
                            onClicked: window.base.PresetButton_Click()
                            onHoveredChanged: window.help(hovered, tag)
                        }

                        ControlButton {
                            objectName: "SavesButton"
                            Place.margin: [0, 5, 105, 0]
                            text: "S"
                            tag: "button_saves"
                            onClicked: window.base.SavesButton_Click()
                            onHoveredChanged: window.help(hovered, tag)
                        }

                        ControlButton {
                            objectName: "PatchButton"
                            Place.margin: [0, 5, 55, 0]
                            text: "P"
                            tag: "button_patch"
                            onClicked: window.base.PatchButton_Click()
                            onHoveredChanged: window.help(hovered, tag)
                        }

                        ControlButton {
                            objectName: "wikiButton"
                            Place.margin: [0, 5, 5, 0]
                            text: "?"
                            tag: "button_wiki"
                            onClicked: window.base.WikiButton_Click()
                            onHoveredChanged: window.help(hovered, tag)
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

                    ControlButton {
                        objectName: "button_ipclose"
                        Place.margin: [0, 20, 30, 0]
                        text: "X"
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

                CenterLine {}

                HeaderLine {
                    objectName: "packageOptionHeader"
                    Place.margin: window.column.headerMargin
                    visible: window.column.optionsShown
                    text: window.caption("packageOptionHeader", "Package options")
                }

                OptionList {
                    objectName: "packageOptionScrollView"
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: window.column.optionsMargin
                    width: 945
                    height: window.column.optionsHeight
                    visible: window.column.optionsShown
                    base: window.base
                    delegate: OptionSelector {}
                    T.ScrollBar.vertical: ScrollBar5 {}
                }

                ButtonList {
                    objectName: "ic"
                    emptyText: window.main?.list.emptyText ?? ""
                    emptyLine.font.family: "VT Text"
                    emptyLine.font.pixelSize: 19
                    emptyLine.color: "#D3D3D3"
                    Place.h: Place.Left
                    Place.margin: [26, 140, 0, 85]
                    width: 580
                    base: window.base
                    scene: controlsScene
                    model: window.main?.list.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar5 {}
                }

                Item {
                    objectName: "noPkgsText"
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [26, 140, 0, 85]
                    width: 580
                    height: 400
                    visible: window.main?.list.noPackages ?? false

                    TextBlock {
                        objectName: "noPkgsTextC1"
                        Place.v: Place.Top
                        Place.margin: [20, 100, 20, 0]
                        visible: window.base.communityLinkShown
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.family: "VT Text"
                        font.pixelSize: 17
                        color: "#D3D3D3"
                        text: window.caption("noPkgsTextC1", "")

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onReleased: window.base.noPkgsText_Click()
                        }
                    }

                    TextBlock {
                        objectName: "noPkgsTextC2"
                        Place.v: Place.Top
                        Place.margin: [20, 250, 20, 0]
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.family: "VT Text"
                        font.pixelSize: 17
                        color: "#D3D3D3"
                        text: window.caption("noPkgsTextC2", "")
                    }
                }
            }

            Item {
                objectName: "scriptsControls"
                anchors.fill: parent
                visible: window.panels?.scriptsControls ?? false

                ControlButton {
                    objectName: "button_scrclose"
                    Place.margin: [0, 20, 30, 0]
                    text: "X"
                    onClicked: window.base.button_scrclose_Click()
                }

                SearchBox {
                    id: scriptSearchInput

                    objectName: "script_search_input"
                    Place.margin: [30, 90, 0, 0]
                    tag: window.caption("script_search_input", "Search packages...")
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
            }

            Item {
                objectName: "wikiControls"
                anchors.fill: parent
                visible: window.panels?.wikiControls ?? false

                ControlButton {
                    objectName: "button_wclose"
                    Place.margin: [0, 20, 30, 0]
                    text: "X"
                    onClicked: window.base.Button_wclose_Click()
                }

                CenterLine {}

                ButtonList {
                    objectName: "wic"
                    Place.h: Place.Left
                    Place.margin: [26, 100, 0, 85]
                    width: 580
                    base: window.base
                    scene: controlsScene
                    kind: ButtonList.HelpPages
                    model: window.main?.wiki.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar5 {}
                }
            }

            EditorChooser {
                id: chooser

                objectName: "selectEditorControls"
                anchors.fill: parent
                base: window.base

                Picture {
                    // It comes down 20 while the chooser comes in, and goes up again as it goes out.
                    property real lowered
                    property real leaving

                    objectName: "topImageEditor"
                    Place.v: Place.Top
                    Place.margin: [0, 80 + lowered + leaving, 0, 0]
                    height: 141
                    stretch: Picture.Uniform
                    source: Theme5.texture("tx_mainmenu_header_1.png")

                    KeyFrames on lowered {
                        when: chooser.comingIn
                        duration: 600
                        hold: true
                        to: 20
                    }

                    KeyFrames on leaving {
                        when: chooser.goingOut
                        duration: 600
                        hold: true
                        from: 20
                        to: 0
                    }

                    KeyFrames on opacity {
                        when: chooser.goingOut
                        duration: 600
                        hold: true
                        to: 0
                    }
                }

                Repeater {
                    model: [{name: "buttonEditor1", tag: "0", label: "REWARDS"},
                        {name: "buttonEditor2", tag: "1", label: "WEAPONS"},
                        {name: "buttonEditor3", tag: "2", label: "SIGHTS"},
                        {name: "buttonEditorBack", tag: "10", label: "BACK"}]

                    // In from the first to the back button, out the other way round.
                    Item {
                        id: slot

                        required property int index
                        required property var modelData

                        anchors.fill: parent

                        KeyFrames on opacity {
                            when: chooser.goingOut
                            delay: 100 * (3 - slot.index)
                            duration: 300
                            hold: true
                            to: 0
                        }

                        InformButton {
                            // How far it has come in.
                            property real shown

                            objectName: slot.modelData.name
                            Place.margin: [0, 260 + 70 * slot.index, 0, 0]
                            enabled: chooser.comingIn
                            // Out of sight until it comes in; it leaves from full sight.
                            opacity: chooser.goingOut ? 1 : shown
                            tag: slot.modelData.tag
                            text: window.caption(slot.modelData.name, slot.modelData.label)
                            onClicked: chooser.choose(tag)

                            KeyFrames on shown {
                                when: chooser.comingIn
                                delay: 100 * (slot.index + 1)
                                duration: 300
                                hold: true
                                to: 1
                            }
                        }
                    }
                }

                TextBlock {
                    objectName: "langEntrySelEditor"
                    Place.h: Place.Center
                    Place.v: Place.Top
                    Place.margin: [0, 720, 0, 0]
                    height: 35
                    horizontalAlignment: Text.AlignHCenter
                    font.family: "VTZ"
                    font.pixelSize: 23
                    color: "white"
                    text: window.caption("langEntrySelEditor", "CHOOSE AN EDITOR")
                }
            }

            EditorPanel {
                id: rewardEditor

                base: window.base
                objectName: "rewardEditorControls"
                editor: 0
                closeName: "button_reclose"
                searchName: "rewardsListSearch"
                searchTag: "Search..."
                listName: "rewardsList"
                nameWidth: 1200
                saveName: "button_resave"
                saveText: window.caption("button_resave", "SAVE REWARDS")
                deleteName: "button_redelete"
                deleteText: window.caption("button_redelete", "DELETE REWARDS")
                onClose: window.base.Button_reclose_Click()
                onSearch: text => window.base.rewardsListSearch_TextChanged(text)
                onSave: window.base.Button_resave_Click()
                onRemove: window.base.button_redelete_Click()
            }

            EditorPanel {
                id: weaponsEditor

                base: window.base
                objectName: "weaponsEditorControls"
                editor: 1
                closeName: "button_weclose"
                searchName: "weaponsListSearch"
                searchTag: window.caption("weaponsListSearch", "Search weapons...")
                listName: "weaponsList"
                nameWidth: 800
                saveName: "button_wesave"
                saveText: window.caption("button_wesave", "SAVE WEAPONS")
                deleteName: "button_wedelete"
                deleteText: window.caption("button_wedelete", "DELETE WEAPONS")
                onClose: window.base.button_weclose_Click()
                onSearch: text => window.base.weaponsListSearch_TextChanged(text)
                onSave: window.base.button_wesave_Click()
                onRemove: window.base.button_wedelete_Click()
            }

            EditorPanel {
                base: window.base
                objectName: "sightsEditorControls"
                editor: 2
                closeName: "button_seclose"
                listName: "sightsList"
                nameWidth: 700
                saveName: "button_sesave"
                saveText: window.caption("button_sesave", "SAVE SIGHTS")
                deleteName: "button_sedelete"
                deleteText: window.caption("button_sedelete", "DELETE SIGHTS")
                onClose: window.base.Button_seclose_Click()
                onSave: window.base.Button_sesave_Click()
                onRemove: window.base.button_sedelete_Click()
            }

            Item {
                objectName: "savesControls"
                anchors.fill: parent
                visible: window.panels?.savesControls ?? false

                ControlButton {
                    objectName: "closeButton2"
                    Place.margin: [0, 20, 30, 0]
                    text: "X"
                    onClicked: window.base.Button_sexit_Click()
                }

                ControlButton {
                    objectName: "profilePath"
                    Place.margin: [0, 20, 80, 0]
                    text: "P"
                    onClicked: window.base.ProfilePath_Click()
                    onHoveredChanged: hovered ? window.base.ProfilePath_MouseEnter() : window.base.ProfilePath_MouseLeave()
                }

                CenterLine {}

                ButtonList {
                    objectName: "savesList"
                    emptyText: window.main?.saves.emptyText ?? ""
                    emptyLine.font.family: "VT Text"
                    emptyLine.font.pixelSize: 19
                    emptyLine.color: "#D3D3D3"
                    Place.h: Place.Left
                    Place.margin: [26, 100, 0, 80]
                    width: 580
                    base: window.base
                    scene: controlsScene
                    kind: ButtonList.Saves
                    currentID: window.base.currentSave
                    model: window.main?.saves.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar5 {}
                }

                HeaderLine {
                    objectName: "langEntryLastSave"
                    Place.margin: [630, 730, 27, 0]
                    text: window.caption("langEntryLastSave", "Last selected slot")
                }

                TextBlock {
                    objectName: "lastSave"
                    Place.v: Place.Top
                    Place.margin: [630, 780, 27, 0]
                    elide: Text.ElideRight
                    font.family: "VT Text"
                    font.pixelSize: 18
                    color: "#DCDCDC"
                    text: window.main?.saves.lastSave ?? ""
                }

                BottomRow {
                    Column {
                        column: 0
                        columns: 4

                        ActionButton {
                            objectName: "button_sadd"
                            Place.h: Place.Left
                            key: 30
                            text: window.caption("button_sadd", "ADD CURRENT SAVE")
                            tag: "button_sadd"
                            onClicked: window.base.Button_sadd_Click()
                            onHoveredChanged: window.help(hovered, tag)
                        }
                    }

                    Column {
                        column: 1
                        columns: 4

                        ActionButton {
                            objectName: "button_sdel"
                            Place.h: Place.Left
                            key: 211
                            text: window.caption("button_sdel", "DELETE SELECTED")
                            tag: "button_sdel"
                            onClicked: window.base.Button_sdel_Click()
                            onHoveredChanged: window.help(hovered, tag)
                        }
                    }

                    Column {
                        column: 2
                        columns: 4

                        ActionButton {
                            objectName: "button_sren"
                            Place.h: Place.Left
                            key: 19
                            text: window.caption("button_sren", "RENAME SELECTED")
                            tag: "button_sren"
                            onClicked: window.base.Button_sren_Click()
                            onHoveredChanged: window.help(hovered, tag)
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

            TextBlock {
                objectName: "packageInstallText"
                Place.v: Place.Top
                Place.margin: [100, 350, 100, 0]
                height: 200
                visible: window.base.dropHintShown
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: "VTZ Title"
                font.pixelSize: 30
                color: "white"
                text: window.base.packageInstallText
            }

            Picture {
                id: headerPictureViewer

                objectName: "headerPictureViewer"
                Place.margin: [100, 100, 100, 100]
                visible: String(source) !== ""
                source: window.main?.description.viewerPicture ?? ""
                mask: Theme5.texture("viewer_mask.png")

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

        Item {
            objectName: "bg"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                opacity: overlay.veil
                color: "#BB000000"
            }

            Item {
                id: dialogBox

                objectName: "resizeGrid"
                Place.h: Place.Center
                Place.v: Place.Center
                width: 1310
                height: 550
                transform: [overlay.refusal]
                // The dialog goes at once as it closes; the veil sinks behind it.
                visible: overlay.fadingIn
                // The discs come 100 ms after the dialog has begun to open.
                property bool discsShown

                KeyFrames on discsShown {
                    when: overlay.fadingIn
                    duration: 100
                    hold: true
                    to: true
                }

                Repeater {
                    model: [-200, 0, 200]

                    Shade {
                        required property int index
                        required property int modelData

                        objectName: "dialogBg" + (index + 1)
                        Place.margin: [modelData, 0, 0, 0]
                        width: 550
                        height: 550
                        visible: dialogBox.discsShown
                        radial: true
                        colors: ["#C7A754", "#C7A754", "transparent"]
                        offsets: [0, 0.6, 1]

                        // A slow glow while the disc shows, drawn anew only ten times a second, in every other frame of
                        // the snow while it falls: each time, most of the window is drawn again.
                        KeyFrames on opacity {
                            duration: 3000
                            interval: 100
                            pace: snowLayer.pace
                            loops: KeyFrames.Infinite
                            alternate: true
                            from: 0.3
                            to: 0.7
                        }
                    }
                }
            }

            // The band of the dialog and what it holds stand still once it rests, unlike the discs behind them.
            StillScene {
                objectName: "dialogPicture"
                snow: snowLayer
                still: overlay.resting
                visible: overlay.fadingIn

                Item {
                    Place.h: Place.Center
                    Place.v: Place.Center
                    width: 1310
                    height: 550
                    transform: [overlay.refusal]

                    // As tall as the dialog in it.
                    Rectangle {
                        Place.h: Place.Center
                        width: 1000
                        height: 350 + description.stretch
                        color: "#EE000000"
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
                    Place.h: Place.Center
                    Place.v: Place.Center
                    width: 1000
                    height: 350 + description.stretch
                    transform: [overlay.refusal]

                    TextBlock {
                        objectName: "dialog_header"
                        Place.margin: [0, 0, 0, 269 + description.stretch]
                        height: 35
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.family: "VTZ"
                        font.pixelSize: 23
                        color: "white"
                        text: window.dialog.header
                    }

                    // A long text pushes the field, the line and the buttons down into the band's empty foot, and then
                    // makes the band taller.
                    DialogText {
                        id: description

                        readonly property real foot: window.dialog.nokVisible ? 60 : 100
                        readonly property real stretch: Math.max(0, extra - foot)

                        Place.margin: [10, 62, 10, 181 - extra + stretch]
                        roomHeight: 107
                        growth: foot + 200
                        horizontalAlignment: Text.AlignHCenter
                        font.family: "VT Text"
                        font.pixelSize: 17
                        color: "#D3D3D3"
                        text: window.dialog.desc

                        T.ScrollBar.vertical: ScrollBar5 {}
                    }

                    SearchBox {
                        objectName: "dialog_input"
                        Place.margin: [300, 120 + description.extra, 0, 0]
                        dialog: true
                        visible: window.dialog.inputVisible
                        text: window.dialog.inputText
                        onTextChanged: window.dialog.inputText = text
                    }

                    Picture {
                        objectName: "btnimage"
                        Place.h: Place.Right
                        Place.margin: [0, 174 + description.extra, 284, 161 - description.extra + description.stretch]
                        width: 435
                        source: Theme5.texture("tx_inventory_line_1.png")
                    }

                    DialogButton {
                        objectName: "button_ok"
                        Place.margin: [300, 200 + description.extra, 0, 0]
                        visible: window.dialog.okVisible
                        enabled: window.dialog.buttonsEnabled
                        text: window.dialog.okText
                        onClicked: window.dialog.button_ok_Click()
                    }

                    DialogButton {
                        objectName: "button_nok"
                        Place.margin: [300, 245 + description.extra, 0, 0]
                        visible: window.dialog.nokVisible
                        enabled: window.dialog.buttonsEnabled
                        text: window.dialog.nokText
                        onClicked: window.dialog.button_nok_Click()
                    }

                    DialogButton {
                        objectName: "button_cancel"
                        Place.margin: [300, 120, 0, 0]
                        visible: window.dialog.cancelVisible
                        enabled: window.dialog.buttonsEnabled
                        text: window.dialog.cancelText
                        onClicked: window.dialog.button_cancel_Click()
                    }

                    LoadingSpinner {
                        objectName: "loadingPic1"
                        Place.margin: [389, 210, 389, 55]
                        visible: window.dialog.loadingPicture === 1
                    }

                    LoadingStar {
                        objectName: "loadingPic2"
                        Place.margin: [389, 210, 389, 55]
                        visible: window.dialog.loadingPicture === 2
                    }

                    LoadingLighter {
                        objectName: "loadingPic3"
                        Place.margin: [389, 180, 389, 50]
                        visible: window.dialog.loadingPicture === 3
                    }

                    ProgressArc {
                        objectName: "progressBar"
                        Place.h: Place.Center
                        Place.margin: [0, 154, 0, 0]
                        radius: 60
                        thickness: 3
                        visible: window.dialog.progressVisible
                        percent: window.dialog.progress
                    }
                }
            }
        }
    }
}
