import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane
import VTOKKelvane

KelvaneWindow {
    id: window

    readonly property int layoutMode: panels ? panels.layout : PanelState.Base
    readonly property int optionCount: main ? main.optionRows.count : 0
    // Where the description and the options stand, by what the right-hand column shows and how many options there are.
    readonly property var column: layoutMode === PanelState.Wiki ? {descTop: 100, descHeight: 660}
        : layoutMode === PanelState.FirstRun ? {descTop: 150, descHeight: 260, descWidth: 900, descRight: 40}
        : layoutMode !== PanelState.Options ? {descTop: 90, descHeight: 725}
        : optionCount === 1 ? {descTop: 90, descHeight: 640, optionsTop: 780, optionsHeight: 50, headerTop: 740}
        : optionCount === 2 ? {descTop: 90, descHeight: 590, optionsTop: 730, optionsHeight: 100, headerTop: 690}
        : {descTop: 90, descHeight: 490, optionsTop: 630, optionsHeight: 200, headerTop: 590}
    // The interface gives way while a dialog opens and comes back while it closes.
    readonly property bool fadingIn: parentGrid.transition === "FadeInAnim"
    readonly property bool fadingOut: parentGrid.transition === "FadeOutAnim"
    // Brush letters lack the Chinese script: its titles take the narrow face.
    readonly property font titleFont: base.headerFontClass === "Header_VTZ_F"
        ? Qt.font({family: "VT Narrow", pixelSize: 55, bold: true})
        : Qt.font({family: "Nanum Brush Script", pixelSize: 65, bold: true})

    objectName: "mainWindow"
    title: "Vantrel Okarun Kelvane"
    icon: Qt.resolvedUrl("Resources/vantrelokarun.ico")
    okTakesEnter: true
    themeColors: ({"ui_mainColor": ThemeOK.mainColor, "ui_headerColor": ThemeOK.headerColor,
                      "ui_textColor": ThemeOK.textColor})

    pickerStyle {
        bodyFont: "VT Narrow"
        titleFont: "VT Narrow"
        titleWeight: Font.Bold
        titleSize: 30
        titleCapitalization: Font.AllUppercase
        panel: "#141210"
        field: "#0A0908"
        frame: "#4E4638"
        accent: ThemeOK.mainColor
        text: ThemeOK.textColor
        softText: "#A9A49A"
        hover: "#2B2319"
        chosen: ThemeOK.hoverColor
        chosenText: "black"
        folder: ThemeOK.mainColor
        error: "#E0504A"
        radius: 2
    }

    // The bottom bar, in `columns` equal columns.
    component ActionBar: Item {
        Place.margin: [10, 840, 10, 1]
    }

    component Column: Item {
        required property int column
        property int columns: 1

        x: column * width
        width: parent.width / columns
        height: parent.height
    }

    component BigText: MaskedText {
        Place.v: Place.Top
        height: 70
        rim: true
        font: window.titleFont
        color: ThemeOK.headerColor
    }

    component NoPackagesText: TextBlock {
        Place.v: Place.Top
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: "VT Narrow"
        font.pixelSize: 21
        color: "#DDDDDD"
    }


    // The whole canvas. The dialog transition plays on it: its class is the one the base gives the dialog.
    Item {
        id: parentGrid

        objectName: "parentGrid"
        readonly property string transition: window.dialog.shown ? window.dialog.fadeClass : ""

        anchors.fill: parent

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
                    source: ThemeOK.backgrounds + "tx_mainmenu_vtok.jpg"
                }
            }

            SnowLayer {
                id: snowLayer
                objectName: "snow"
                anchors.fill: parent
                visible: snow?.snowing ?? false
                snow: window.main?.snow ?? null
                underDialog: window.dialog.shown
                // The snow settles on the search field, and falls past its place while no search field shows.
                ledgesShown: (searchInput.visible || scriptSearchInput.visible) && !window.dialog.shown
            }

            StillScene {
                snow: snowLayer

                // Everything the player works with, which gives way to a dialog.
                Item {
                    objectName: "dialogFadeGrid"
                    anchors.fill: parent
                    opacity: 1 - overlay.veil

                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        border.color: "black"
                        border.width: 1
                    }

                    Picture {
                        Place.h: Place.Left
                        Place.v: Place.Top
                        width: 1600
                        height: 840
                        opacity: 0.5
                        stretch: Picture.Fill
                        source: ThemeOK.texture("tx_backdrop_ok.png")
                    }

                    Picture {
                        Place.h: Place.Left
                        Place.v: Place.Top
                        Place.margin: [20, 10, 0, 0]
                        width: 60
                        height: 60
                        source: ThemeOK.texture("okarun_icon.png")
                    }

                    Picture {
                        Place.v: Place.Top
                        Place.margin: [30, 55, 30, 0]
                        height: width * 54 / 1600
                        source: ThemeOK.texture("tx_top_line_ok.png")
                    }

                    // Brush letters, worn where the mask is clear.
                    BigText {
                        objectName: "langEntryHeader"
                        Place.margin: [200, 0, 200, 0]
                        mask: ThemeOK.texture("title_mask.png")
                        text: window.caption("langEntryHeader", "OKARUN KELVANE")

                        TitleArea {
                            base: window.base
                        }
                    }

                    TextBlock {
                        objectName: "versionText"
                        Place.v: Place.Top
                        Place.margin: [90, 30, 1010, 0]
                        elide: Text.ElideRight
                        rim: true
                        font.family: "VT Narrow"
                        font.pixelSize: 18
                        color: "#DDDDDD"
                        text: window.caption("versionText", "Unknown version")
                    }

                    Rectangle {
                        objectName: "packageDescription"
                        Place.h: Place.Right
                        Place.v: Place.Top
                        Place.margin: [0, window.column.descTop, window.column.descRight ?? 27, 0]
                        width: window.column.descWidth ?? 945
                        height: window.column.descHeight
                        color: "#3F333333"

                        DescriptionView {
                            anchors.fill: parent
                            anchors.margins: 10
                            anchors.rightMargin: 16
                            base: window.base
                            font: Qt.font({family: "VT Narrow", pixelSize: 19})
                            textColor: ThemeOK.textColor
                            scrollBar: descriptionScroll
                        }

                        ScrollBarOK {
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

                        CenterLine {}

                        ControlButton {
                            objectName: "closeFRButton"
                            Place.margin: [0, 20, 30, 0]
                            text: "X"
                            onClicked: window.base.Button_exit_Click()
                        }

                        HeaderLine {
                            Place.margin: [33, 100, 680, 0]
                            text: "Select language"
                        }

                        ButtonList {
                            objectName: "fric_langs"
                            Place.h: Place.Left
                            Place.margin: [26, 150, 0, 85]
                            width: 580
                            base: window.base
                            kind: ButtonList.Languages
                            model: window.main?.firstRun.languages ?? null
                            delegate: PackageRow {}
                            T.ScrollBar.vertical: ScrollBarOK {}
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
                            kind: ButtonList.Profiles
                            model: window.main?.firstRun.profiles ?? null
                            delegate: PackageRow {}
                            T.ScrollBar.vertical: ScrollBarOK {}
                        }

                        ActionBar {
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

                        CenterLine {}

                        HeaderLine {
                            objectName: "packageOptionHeader"
                            Place.margin: [630, window.column.headerTop ?? 590, 27, 0]
                            visible: window.layoutMode === PanelState.Options
                            text: window.caption("packageOptionHeader", "Package options")
                        }

                        OptionList {
                            objectName: "packageOptionScrollView"
                            Place.h: Place.Right
                            Place.v: Place.Top
                            Place.margin: [0, window.column.optionsTop ?? 630, 27, 0]
                            width: 945
                            height: window.column.optionsHeight ?? 200
                            visible: window.layoutMode === PanelState.Options
                            base: window.base
                            delegate: OptionSelector {}
                            T.ScrollBar.vertical: ScrollBarOK {}
                        }

                        ButtonList {
                            objectName: "ic"
                            emptyText: window.main?.list.emptyText ?? ""
                            emptyLine.font.family: "VT Narrow"
                            emptyLine.font.pixelSize: 21
                            emptyLine.color: "#DDDDDD"
                            Place.h: Place.Left
                            Place.margin: [26, 145, 0, 70]
                            width: 580
                            base: window.base
                            model: window.main?.list.rows ?? null
                            delegate: PackageRow {}
                            T.ScrollBar.vertical: ScrollBarOK {}
                        }

                        Item {
                            objectName: "noPkgsText"
                            Place.h: Place.Left
                            Place.v: Place.Top
                            Place.margin: [26, 145, 0, 70]
                            width: 580
                            height: 400
                            visible: window.main?.list.noPackages ?? false

                            NoPackagesText {
                                objectName: "noPkgsTextC1"
                                Place.margin: [20, 100, 20, 0]
                                visible: window.base.communityLinkShown
                                text: window.caption("noPkgsTextC1", "")

                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onReleased: window.base.noPkgsText_Click()
                                }
                            }

                            NoPackagesText {
                                objectName: "noPkgsTextC2"
                                Place.margin: [20, 250, 20, 0]
                                text: window.caption("noPkgsTextC2", "")
                            }
                        }

                        // The bars come last: the key labels over their buttons show over the list, the divider and the
                        // options.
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

                            ActionBar {
                                ActionButton {
                                    objectName: "button_ip_apply"
                                    Place.h: Place.Left
                                    key: 33
                                    text: window.caption("button_ip_apply", "SELECT IN KELVANE")
                                    onClicked: window.base.button_ip_apply_Click()
                                }
                            }
                        }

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
                                // Unlike the other editions' update buttons, this one takes its help, the news of the update,
                                // away when the pointer leaves.
                                onHoveredChanged: window.help(hovered, tag)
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
                                    model: [
                                        {name: "ClearButton", text: "D", right: 255, tag: "button_clear", click: "Button_clear_Click"},
                                        {name: "InstalledButton", text: "I", right: 205, tag: "button_installed", click: "InstalledButton_Click"},
                                        {name: "PresetButton", text: "T", right: 155, tag: "button_preset", click: "PresetButton_Click"},
                                        {name: "SavesButton", text: "S", right: 105, tag: "button_saves", click: "SavesButton_Click"},
                                        {name: "PatchButton", text: "P", right: 55, tag: "button_patch", click: "PatchButton_Click"},
                                        {name: "wikiButton", text: "?", right: 5, tag: "button_wiki", click: "WikiButton_Click"}
                                    ]

                                    ControlButton {
                                        required property var modelData

                                        objectName: modelData.name
                                        Place.margin: [0, 5, modelData.right, 0]
                                        text: modelData.text
                                        tag: modelData.tag
                                        onClicked: window.base[modelData.click]()
                                        onHoveredChanged: window.help(hovered, tag)
                                    }
                                }
                            }

                            ActionBar {
                                Column {
                                    column: 0
                                    columns: 4

                                    ActionButton {
                                        objectName: "button_pack"
                                        Place.h: Place.Center
                                        visible: !(window.main?.list.conflicting ?? false)
                                        key: 17
                                        text: window.caption("button_pack", "INSTALL")
                                        tag: "button_pack"
                                        onClicked: window.base.Button_pack_Click()
                                        onHoveredChanged: window.help(hovered, tag)
                                    }

                                    ActionButton {
                                        objectName: "button_conflicting"
                                        Place.h: Place.Center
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
                                    columns: 4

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
                                    column: 2
                                    columns: 4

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
                                    column: 3
                                    columns: 4

                                    ActionButton {
                                        objectName: "button_run"
                                        Place.h: Place.Center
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

                        CenterLine {}

                        ControlButton {
                            objectName: "button_wclose"
                            Place.margin: [0, 20, 30, 0]
                            text: "X"
                            onClicked: window.base.Button_wclose_Click()
                        }

                        ButtonList {
                            objectName: "wic"
                            Place.h: Place.Left
                            Place.margin: [26, 100, 0, 70]
                            width: 580
                            base: window.base
                            kind: ButtonList.HelpPages
                            model: window.main?.wiki.rows ?? null
                            delegate: PackageRow {}
                            T.ScrollBar.vertical: ScrollBarOK {}
                        }
                    }

                    Item {
                        objectName: "savesControls"
                        anchors.fill: parent
                        visible: window.panels?.savesControls ?? false

                        CenterLine {}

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

                        ButtonList {
                            objectName: "savesList"
                            emptyText: window.main?.saves.emptyText ?? ""
                            emptyLine.font.family: "VT Narrow"
                            emptyLine.font.pixelSize: 21
                            emptyLine.color: "#DDDDDD"
                            Place.h: Place.Left
                            Place.margin: [26, 100, 0, 80]
                            width: 580
                            base: window.base
                            kind: ButtonList.Saves
                            currentID: window.base.currentSave
                            model: window.main?.saves.rows ?? null
                            delegate: PackageRow {}
                            T.ScrollBar.vertical: ScrollBarOK {}
                        }

                        HeaderLine {
                            objectName: "langEntryLastSave"
                            Place.margin: [630, 745, 27, 0]
                            text: window.caption("langEntryLastSave", "Last selected slot")
                        }

                        TextBlock {
                            objectName: "lastSave"
                            Place.v: Place.Top
                            Place.margin: [630, 800, 27, 0]
                            elide: Text.ElideRight
                            font.family: "VT Narrow"
                            font.pixelSize: 18
                            color: "white"
                            text: window.main?.saves.lastSave ?? ""
                        }

                        ActionBar {
                            Column {
                                column: 0
                                columns: 4

                                ActionButton {
                                    objectName: "button_sadd"
                                    Place.h: Place.Center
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
                                    Place.h: Place.Center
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
                                    Place.h: Place.Center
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
                        rim: true
                        font: window.titleFont
                        color: ThemeOK.headerColor
                        text: window.base.packageInstallText
                    }

                    Picture {
                        id: headerPictureViewer

                        objectName: "headerPictureViewer"
                        Place.margin: [100, 100, 100, 100]
                        visible: String(source) !== ""
                        // The picture keeps its shape inside the border.
                        source: window.main?.description.viewerPicture ?? ""
                        mask: ThemeOK.texture("viewer_mask.png")

                        ViewerRelease {
                            base: window.base
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }
        }

        DialogLayer {
            id: overlay

            anchors.fill: parent
            dialog: window.dialog
            veilRise: 100

            StillScene {
                objectName: "dialogPicture"
                snow: snowLayer
                still: overlay.resting

                Item {
                    id: fadeGrid

                    objectName: "fadeGrid"
                    property real coming

                    anchors.fill: parent
                    // The dialog and its darkened edges go at once as it closes, in the next frame; the window comes
                    // back under the sinking veil.
                    opacity: window.fadingIn ? coming : 0

                    KeyFrames on coming {
                        when: window.fadingIn
                        delay: 100
                        duration: 100
                        hold: true
                        from: 0
                        to: 1
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: "#03000000"
                    }

                    // Darker towards the edges. A smooth gradient loses nothing when it is painted small and scaled up.
                    Shade {
                        anchors.centerIn: parent
                        width: parent.width / 8
                        height: parent.height / 8
                        scale: 8
                        radial: true
                        colors: ["transparent", "transparent", "black"]
                        offsets: [0, 0.6, 1]
                    }

                    Item {
                        Place.h: Place.Center
                        Place.v: Place.Center
                        width: 1310
                        height: 850
                        transform: [overlay.refusal]

                        Item {
                            objectName: "fadeGridInner"
                            property real coming

                            anchors.fill: parent
                            // It comes after the backdrop and leaves with it.
                            opacity: coming

                            KeyFrames on coming {
                                when: overlay.visible
                                delay: 200
                                duration: 200
                                hold: true
                                from: 0
                                to: 1
                            }

                            // The line lies under the title, whose letters' tails cross it.
                            Picture {
                                Place.h: Place.Center
                                Place.v: Place.Top
                                Place.margin: [0, 270, 0, 0]
                                height: 25
                                source: ThemeOK.texture("tx_bottomline.png")
                            }

                            TextBlock {
                                objectName: "dialog_header"
                                Place.h: Place.Center
                                Place.v: Place.Top
                                Place.margin: [0, 242, 0, 0]
                                font.family: "VT Narrow"
                                font.pixelSize: 35
                                color: "white"
                                text: window.dialog.header
                            }

                            // A long text pushes the field and the buttons further down the screen.
                            DialogText {
                                id: description

                                Place.v: Place.Top
                                Place.margin: [10, 318, 10, 0]
                                height: 120 + extra
                                roomHeight: 120
                                growth: 140
                                horizontalAlignment: Text.AlignHCenter
                                font.family: "VT Narrow"
                                font.pixelSize: 21
                                color: "#DDDDDD"
                                text: window.dialog.desc

                                T.ScrollBar.vertical: ScrollBarOK {}
                            }
                        }

                        SearchBox {
                            objectName: "dialog_input"
                            Place.h: Place.Center
                            Place.margin: [0, 460 + description.extra, 0, 0]
                            dialog: true
                            visible: window.dialog.inputVisible
                            text: window.dialog.inputText
                            onTextChanged: window.dialog.inputText = text
                        }

                        ActionButton {
                            objectName: "button_cancel"
                            Place.h: Place.Center
                            Place.v: Place.Top
                            Place.margin: [0, 400, 0, 0]
                            visible: window.dialog.cancelVisible
                            enabled: window.dialog.buttonsEnabled
                            key: 1
                            text: window.dialog.cancelText
                            onClicked: window.dialog.button_cancel_Click()
                        }

                        LoadingFire {
                            objectName: "loadingPic1"
                            Place.h: Place.Left
                            Place.v: Place.Top
                            Place.margin: [590, 500, 0, 0]
                            visible: window.dialog.loadingPicture === 1
                        }

                        LoadingFrames {
                            objectName: "loadingPic2"
                            Place.h: Place.Left
                            Place.v: Place.Top
                            Place.margin: [590, 500, 0, 0]
                            visible: window.dialog.loadingPicture === 2
                        }

                        ProgressArc {
                            objectName: "progressBar"
                            Place.h: Place.Left
                            Place.v: Place.Top
                            Place.margin: [600, 510, 0, 0]
                            radius: 50
                            thickness: 3
                            color: "#D89240"
                            visible: window.dialog.progressVisible
                            percent: window.dialog.progress
                        }

                        Stack {
                            Place.h: Place.Center
                            Place.margin: [200, 510 + description.extra, 200, 242 - description.extra]
                            horizontal: true

                            ActionButton {
                                objectName: "button_ok"
                                visible: window.dialog.okVisible
                                enabled: window.dialog.buttonsEnabled
                                key: 28
                                text: window.dialog.okText
                                onClicked: window.dialog.button_ok_Click()
                            }

                            ActionButton {
                                objectName: "button_nok"
                                Place.margin: [50, 0, 0, 0]
                                visible: window.dialog.nokVisible
                                enabled: window.dialog.buttonsEnabled
                                key: 1
                                text: window.dialog.nokText
                                onClicked: window.dialog.button_nok_Click()
                            }
                        }
                    }
                }
            }
        }
    }
}
