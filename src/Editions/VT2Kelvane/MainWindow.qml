import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane
import VT2Kelvane

KelvaneWindow {
    id: window

    readonly property int layoutMode: panels ? panels.layout : PanelState.Base
    readonly property int optionCount: main ? main.optionRows.count : 0
    // Where the description and the options stand on the page, by what the right-hand column shows and how many
    // options there are. Help pages stay on the page too. The description starts a clear gap below the feet of the
    // title, which stands low enough to show whole under the opened menu.
    readonly property var column: layoutMode === PanelState.FirstRun ? {descTop: 180, descHeight: 290}
        : layoutMode !== PanelState.Options ? {descTop: 140, descHeight: layoutMode === PanelState.Wiki ? 647 : 707}
        : optionCount === 1 ? {descTop: 140, descHeight: 617, optionsTop: 790, optionsHeight: 60, headerTop: 760}
        : optionCount === 2 ? {descTop: 140, descHeight: 577, optionsTop: 750, optionsHeight: 100, headerTop: 720}
        : {descTop: 140, descHeight: 457, optionsTop: 640, optionsHeight: 200, headerTop: 600}

    objectName: "mainWindow"
    title: "Vantrel 2 Kelvane"
    icon: Qt.resolvedUrl("Resources/vantrel2.ico")
    shortcuts: false
    themeColors: ({"ui_mainColor": Theme2.mainColor, "ui_headerColor": Theme2.headerColor,
                      "ui_textColor": Theme2.textColor})

    // Typed on the paper of the window, the chosen row inked in.
    pickerStyle {
        bodyFont: "VT Typewriter"
        titleFont: "VT Stamp"
        titleWeight: Font.Normal
        titleSize: 30
        titleColor: Theme2.red
        panel: "#F2EBDC"
        field: "#FBF7EE"
        frame: "#9A9080"
        accent: "#1A1A1A"
        text: "#111111"
        softText: "#5C5548"
        hover: "#E6DCC8"
        chosen: "#1A1A1A"
        chosenText: "#FBF7EE"
        folder: "#8C6A2E"
        error: Theme2.red
        buttonHoverText: "#FBF7EE"
        radius: 0
    }

    component BottomRow: Item {
        Place.margin: [10, 860, 10, 0]
    }

    // One of the equal columns of a bottom row.
    component Column: Item {
        required property int column
        property int columns: 1

        x: column * width
        width: parent.width / columns
        height: parent.height
    }

    // A list on the note, with room for its scroll bar.
    component NoteList: ButtonList {
        Place.h: Place.Left
        Place.margin: [150, 230, 0, 60]
        width: 590
        base: window.base
        delegate: PackageRow {}
        T.ScrollBar.vertical: ScrollBar2 {}
    }

    component Tape: Picture {
        Place.v: Place.Top
        width: 50
        height: 200
        source: Theme2.texture("tape.png")
    }

    component Title: TextBlock {
        height: 100
        // This face sets its capitals at the very top of the line: they start lower, as in a line of type, clear the
        // version text that leans over them and start below the opened expand menu.
        topPadding: 31
        horizontalAlignment: Text.AlignHCenter
        // Shrinks a title too long for its room.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 40
        font.family: "VT Stamp"
        font.pixelSize: 100
        color: "black"
    }

    Item {
        objectName: "mainGrid"
        anchors.fill: parent

        StillScene {
            snow: snowLayer
            opaque: true

            // The notebook page with its note, tape and clip.
            Item {
                anchors.fill: parent

                Picture {
                    Place.h: Place.Left
                    Place.v: Place.Top
                    width: 1600
                    height: 900
                    opacity: 0.5
                    stretch: Picture.Fill
                    source: Theme2.backgrounds + "frame_color_scratch.jpg"
                }

                Picture {
                    anchors.fill: parent
                    stretch: Picture.Fill
                    source: Theme2.clouds
                }

                Picture {
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [-20, -20, 0, 0]
                    width: 1630
                    height: 1340
                    stretch: Picture.Fill
                    source: Theme2.texture("notebook.png")
                }

                Picture {
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, 10, 10, 0]
                    width: 240
                    height: 80
                    stretch: Picture.Fill
                    source: Theme2.texture("ctbtnbg.png")
                }

                Tape {
                    Place.h: Place.Right
                    Place.margin: [0, -15, 200, 0]
                    rotation: 50
                }

                Picture {
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [126, 0, 0, 0]
                    width: 660
                    height: 191
                    source: Theme2.texture("logo_new_01.png")
                }

                Tape {
                    Place.h: Place.Left
                    Place.margin: [650, 20, 0, 0]
                    rotation: 50
                }

                Tape {
                    Place.h: Place.Left
                    Place.margin: [150, 20, 0, 0]
                    rotation: 150
                }

                Picture {
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [100, 140, 0, 0]
                    width: 770
                    height: 1150
                    stretch: Picture.Fill
                    source: Theme2.texture("note.png")
                }

                Picture {
                    Place.h: Place.Left
                    Place.v: Place.Bottom
                    Place.margin: [550, 0, 0, 60]
                    width: 200
                    height: 100
                    rotation: 270
                    source: Theme2.texture("paperclip.png")
                }

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: "black"
                    border.width: 1
                }

                Title {
                    objectName: "langEntryHeader"
                    Place.v: Place.Top
                    Place.margin: [790, 30, 140, 0]
                    text: window.caption("langEntryHeader", "Kelvane")
                }

                TextBlock {
                    objectName: "versionText"
                    Place.v: Place.Top
                    Place.margin: [915, -5, 0, 0]
                    rotation: -5
                    elide: Text.ElideRight
                    font.family: "VT Typewriter"
                    font.pixelSize: 18
                    color: Theme2.mainColor
                    text: window.caption("versionText", "Developer version")
                }
            }
        }

        SnowLayer {
            id: snowLayer
            objectName: "snow"
            anchors.fill: parent
            visible: snow?.snowing ?? false
            snow: window.main?.snow ?? null
            underDialog: window.dialog.shown
            // No edge of this page lies where the snow would settle, across the title picture: it falls to the ground.
            ledgesShown: false
        }

        StillScene {
            snow: snowLayer

            // The top of the page stands in for the title bar.
            Item {
                Place.v: Place.Top
                Place.margin: [0, 0, 250, 0]
                height: 120

                TitleArea {
                    base: window.base
                }
            }

            Item {
                objectName: "packageDescription"
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [0, window.column.descTop, 140, 0]
                width: 640
                height: window.column.descHeight

                DescriptionView {
                    anchors.fill: parent
                    anchors.rightMargin: 34
                    base: window.base
                    font: Qt.font({family: "VT Hand", pixelSize: 22})
                    textColor: "black"
                    scrollBar: descriptionScroll
                }

                ScrollBar2 {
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

                HeaderLine {
                    Place.margin: [150, 190, 900, 0]
                    text: "Select language"
                }

                NoteList {
                    objectName: "fric_langs"
                    kind: ButtonList.Languages
                    model: window.main?.firstRun.languages ?? null
                }

                HeaderLine {
                    Place.margin: [830, 140, 27, 0]
                    text: "Description"
                }

                HeaderLine {
                    objectName: "fi_settings_header"
                    Place.margin: [830, 480, 33, 0]
                    visible: window.main?.firstRun.hasProfiles ?? false
                    text: "Select settings file"
                }

                ButtonList {
                    objectName: "fric_settings"
                    Place.h: Place.Right
                    Place.margin: [0, 520, 140, 70]
                    width: 640
                    visible: window.main?.firstRun.hasProfiles ?? false
                    base: window.base
                    kind: ButtonList.Profiles
                    model: window.main?.firstRun.profiles ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar2 {}
                }

                BottomRow {
                    ActionButton {
                        objectName: "button_fi_continue"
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
                        text: "u"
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
                        text: window.panels?.expandButtonText ?? "+"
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
                        objectName: "search_input"
                        Place.margin: [150, 180, 0, 0]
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
                        Place.margin: [0, 10, 175, 0]
                        width: 305
                        height: 75
                        visible: window.panels?.expandMenu ?? false

                        Picture {
                            Place.h: Place.Right
                            Place.v: Place.Top
                            width: 305
                            height: 70
                            stretch: Picture.Fill
                            source: Theme2.texture("ctbtnbg.png")
                        }

                        Picture {
                            Place.h: Place.Right
                            Place.v: Place.Top
                            Place.margin: [0, 15, -20, 0]
                            width: 100
                            height: 50
                            rotation: 120
                            source: Theme2.texture("paperclip.png")
                        }

                        Repeater {
                            model: [
                                {name: "ClearButton", letter: "D", tag: "button_clear", right: 255,
                                    click: () => window.base.Button_clear_Click()},
                                {name: "InstalledButton", letter: "I", tag: "button_installed", right: 205,
                                    click: () => window.base.InstalledButton_Click()},
                                {name: "PresetButton", letter: "T", tag: "button_preset", right: 155,
                                    click: () => window.base.PresetButton_Click()},
                                {name: "SavesButton", letter: "S", tag: "button_saves", right: 105,
                                    click: () => window.base.SavesButton_Click()},
                                {name: "PatchButton", letter: "P", tag: "button_patch", right: 55,
                                    click: () => window.base.PatchButton_Click()},
                                {name: "wikiButton", letter: "?", tag: "button_wiki", right: 5,
                                    click: () => window.base.WikiButton_Click()}
                            ]

                            ControlButton {
                                required property var modelData

                                objectName: modelData.name
                                Place.margin: [0, 10, modelData.right, 0]
                                text: modelData.letter
                                tag: modelData.tag
                                onClicked: modelData.click()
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
                                text: window.caption("button_pack", "INSTALL")
                                tag: "button_pack"
                                onClicked: window.base.Button_pack_Click()
                                onHoveredChanged: window.help(hovered, tag)
                            }

                            ActionButton {
                                objectName: "button_conflicting"
                                Place.h: Place.Left
                                visible: window.main?.list.conflicting ?? false
                                text: window.caption("button_conflicting", "TOGGLE CONFLICTS")
                                tag: "button_conflicting"
                                onClicked: window.base.button_conflicting_Click()
                                onHoveredChanged: window.help(hovered, tag)
                            }
                        }

                        Column {
                            column: 2
                            columns: 5

                            ActionButton {
                                objectName: "button_restore"
                                Place.h: Place.Center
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

                    Item {
                        Place.margin: [10, 850, 10, 0]

                        ActionButton {
                            objectName: "button_ip_apply"
                            Place.h: Place.Left
                            text: window.caption("button_ip_apply", "SELECT IN KELVANE")
                            onClicked: window.base.button_ip_apply_Click()
                        }
                    }
                }

                HeaderLine {
                    objectName: "packageOptionHeader"
                    // Where the controller sets it while it shows options, the only time it is seen: over the rows' lines.
                    Place.margin: [820, window.column.headerTop ?? 600, 27, 0]
                    visible: window.layoutMode === PanelState.Options
                    text: window.caption("packageOptionHeader", "Package options")
                }

                OptionList {
                    objectName: "packageOptionScrollView"
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, window.column.optionsTop ?? 640, 140, 0]
                    width: 640
                    height: window.column.optionsHeight ?? 200
                    visible: window.layoutMode === PanelState.Options
                    base: window.base
                    delegate: OptionSelector {}
                    T.ScrollBar.vertical: ScrollBar2 {}
                }

                NoteList {
                    objectName: "ic"
                    emptyText: window.main?.list.emptyText ?? ""
                    emptyLine.font.family: "VT Hand"
                    emptyLine.font.pixelSize: 25
                    emptyLine.color: Theme2.mainColor
                    model: window.main?.list.rows ?? null
                }

                Item {
                    objectName: "noPkgsText"
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [150, 230, 0, 60]
                    width: 590
                    height: 450
                    visible: window.main?.list.noPackages ?? false

                    component Notice: TextBlock {
                        Place.v: Place.Top
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.family: "VT Hand"
                        font.pixelSize: 25
                        color: Theme2.mainColor
                    }

                    Notice {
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

                    Notice {
                        objectName: "noPkgsTextC2"
                        Place.margin: [20, 250, 20, 0]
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
                    objectName: "script_search_input"
                    Place.margin: [150, 180, 0, 0]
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

                NoteList {
                    objectName: "wic"
                    kind: ButtonList.HelpPages
                    model: window.main?.wiki.rows ?? null
                }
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

                NoteList {
                    objectName: "savesList"
                    emptyText: window.main?.saves.emptyText ?? ""
                    emptyLine.font.family: "VT Hand"
                    emptyLine.font.pixelSize: 25
                    emptyLine.color: Theme2.mainColor
                    Place.margin: [150, 190, 0, 60]
                    kind: ButtonList.Saves
                    currentID: window.base.currentSave
                    model: window.main?.saves.rows ?? null
                }

                HeaderLine {
                    objectName: "langEntryLastSave"
                    Place.margin: [830, 750, 150, 0]
                    text: window.caption("langEntryLastSave", "Last selected slot")
                }

                TextBlock {
                    objectName: "lastSave"
                    Place.v: Place.Top
                    Place.margin: [830, 800, 150, 0]
                    elide: Text.ElideRight
                    font.family: "VT Hand"
                    font.pixelSize: 20
                    color: Theme2.textColor
                    text: window.main?.saves.lastSave ?? ""
                }

                BottomRow {
                    Repeater {
                        model: [
                            {name: "button_sadd", text: "ADD CURRENT SAVE", tag: "button_sadd",
                                click: () => window.base.Button_sadd_Click()},
                            {name: "button_sdel", text: "DELETE SELECTED", tag: "button_sdel",
                                click: () => window.base.Button_sdel_Click()},
                            {name: "button_sren", text: "RENAME SELECTED", tag: "button_sren",
                                click: () => window.base.Button_sren_Click()},
                            {name: "button_run2", text: "RUN THE GAME", tag: "button_run",
                                click: () => window.base.Button_run_Click()}
                        ]

                        Column {
                            required property int index
                            required property var modelData

                            column: index
                            columns: 4

                            ActionButton {
                                objectName: parent.modelData.name
                                Place.h: parent.index < 3 ? Place.Left : Place.Right
                                visible: parent.index < 3
                                text: window.caption(objectName, parent.modelData.text)
                                tag: parent.modelData.tag
                                onClicked: parent.modelData.click()
                                onHoveredChanged: window.help(hovered, tag)
                            }
                        }
                    }
                }
            }

            Picture {
                objectName: "backgroundImage"
                Place.h: Place.Left
                Place.v: Place.Top
                width: 500
                height: 500
                stretch: Picture.Fill
            }

            Rectangle {
                objectName: "headerPictureViewerBg"
                anchors.fill: parent
                visible: window.base.dropHintShown || headerPictureViewer.visible
                color: "#99000000"

                // Of the three cloud layers behind the viewer only the third is ever seen: the other two rest transparent
                // and nothing animates them.
                Clouds {
                    anchors.fill: parent
                    source: Theme2.clouds

                    CloudLayer {
                        objectName: "headerPictureViewerBgAnim1P"
                        opacity: 0
                    }

                    CloudLayer {
                        objectName: "headerPictureViewerBgAnim2P"
                        opacity: 0
                    }

                    CloudLayer {
                        objectName: "headerPictureViewerBgAnim3P"
                        opacity: 0.75
                        tile: Qt.rect(0, 0, 1600, 900)
                    }
                }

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
                wrapMode: Text.Wrap
                text: window.base.packageInstallText
            }

            Picture {
                id: headerPictureViewer

                objectName: "headerPictureViewer"
                Place.margin: [100, 100, 100, 100]
                visible: String(source) !== ""
                source: window.main?.description.viewerPicture ?? ""
                mask: Theme2.texture("viewer_mask.png")

                ViewerRelease {
                    base: window.base
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    DialogLayer {
        id: overlay

        readonly property int slowStep: 200

        anchors.fill: parent
        dialog: window.dialog

        Item {
            objectName: "dialogBody"
            anchors.fill: parent

            // Clouds drift behind the note while it is open: two cross-fade, the third rises. They change so slowly that
            // they are drawn anew only every `slowStep` milliseconds, and all at once, in a frame of the snow while it
            // falls.
            Clouds {
                anchors.fill: parent
                opacity: overlay.veil
                source: Theme2.clouds

                CloudLayer {
                    objectName: "headerPictureViewerBgAnim1D"
                    tile: Qt.rect(-150, 0, 300, 150)

                    KeyFrames on opacity {
                        duration: 5000
                        interval: overlay.slowStep
                        pace: snowLayer.pace
                        loops: KeyFrames.Infinite
                        alternate: true
                        from: 0.7
                        to: 0
                    }
                }

                CloudLayer {
                    objectName: "headerPictureViewerBgAnim2D"
                    tile: Qt.rect(-50, -150, 150, 250)

                    KeyFrames on opacity {
                        duration: 5000
                        interval: overlay.slowStep
                        pace: snowLayer.pace
                        loops: KeyFrames.Infinite
                        alternate: true
                        from: 0
                        to: 0.7
                    }
                }

                CloudLayer {
                    objectName: "headerPictureViewerBgAnim3D"
                    opacity: 0.75
                    tile: Qt.rect(0, 0, 400, 400)

                    KeyFrames on rise {
                        duration: 40000
                        interval: overlay.slowStep
                        pace: snowLayer.pace
                        loops: KeyFrames.Infinite
                        from: 0
                        to: 900
                    }
                }
            }

            // The note once it rests, in a picture only as large as the paper, on which all that the note shows lies:
            // one of the whole window would cost a blend of all its pixels in every frame of the snow. The clouds stay
            // out of pictures: at each of their changes the software renderer would draw a picture of them and then copy
            // it whole, which costs more than drawing them every frame.
            StillScene {
                id: notePicture

                objectName: "dialogPicture"
                anchors.fill: undefined
                x: 360
                y: 150
                // The paper ends at 92 % of the picture's width and at 64 % of its height.
                width: Math.ceil(noteBg.width * 0.921)
                height: Math.min(Math.ceil(noteBg.height * 0.64), parent.height - y)
                snow: snowLayer
                still: overlay.resting
                // The note goes at once as it closes; the clouds thin out behind it.
                visible: overlay.fadingIn

                // The note pops in: it grows past its size while it turns, then settles.
                Item {
                    id: note

                    // A long text lengthens the note and moves what stands under it down, as far as the window
                    // allows; past that the text scrolls.
                    readonly property real below: window.dialog.loading ? 450 : window.dialog.inputVisible ? 500 : 650
                    readonly property real push: Math.min(Math.max(description.implicitHeight + 310 - below, 0), 160)

                    objectName: "dialog"
                    // Over the whole window, where the note's parts are placed.
                    x: -notePicture.x
                    y: -notePicture.y
                    width: 1600
                    height: 900
                    transform: [
                        Scale {
                            origin.x: note.width / 2
                            origin.y: note.height / 2

                            KeyFrames on xScale {
                                duration: 230
                                hold: true
                                frames: ({0: 0.75, 56.52: 1.1, 100: 1})
                            }

                            KeyFrames on yScale {
                                duration: 230
                                hold: true
                                frames: ({0: 0.75, 56.52: 1.1, 100: 1})
                            }
                        },
                        Rotation {
                            origin.x: note.width / 2
                            origin.y: note.height / 2

                            KeyFrames on angle {
                                duration: 230
                                hold: true
                                frames: ({0: -15, 56.52: 5, 100: 0})
                            }
                        }
                    ]

                    KeyFrames on opacity {
                        duration: 130
                        hold: true
                        from: 0
                        to: 1
                    }

                    Picture {
                        id: noteBg

                        objectName: "bg"
                        Place.h: Place.Left
                        Place.v: Place.Top
                        Place.margin: [360, 150, 0, 0]
                        width: 1000
                        // The paper ends at 64 % of the picture's height.
                        height: 900 + note.push / 0.64
                        stretch: Picture.Fill
                        source: Theme2.texture("note.png")
                    }

                    TextBlock {
                        objectName: "dialog_header"
                        Place.h: Place.Center
                        Place.v: Place.Top
                        Place.margin: [0, 200, 0, 0]
                        width: Math.min(implicitWidth, 800)
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: "VT Typewriter"
                        font.pixelSize: 30
                        color: "black"
                        text: window.dialog.header
                    }

                    Item {
                        objectName: "mainGridD"
                        anchors.fill: parent

                        // The buttons and texts show once the note has landed, after 230 ms.
                        KeyFrames on opacity {
                            duration: 330
                            hold: true
                            frames: ({0: 0, 69.7: 0, 100: 1})
                        }

                        // A text too long for its room scrolls.
                        Flickable {
                            id: descriptionRoom

                            Place.v: Place.Top
                            Place.margin: [400, 290, 390, 0]
                            height: note.below + note.push - 310
                            contentWidth: width
                            contentHeight: description.contentHeight
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds

                            T.ScrollBar.vertical: ScrollBar2 {}

                            // As high as the room, so that its content height tells whether the text needs the scroll.
                            TextBlock {
                                id: description

                                readonly property int shownPixelSize: fontInfo.pixelSize

                                objectName: "dialog_desc"
                                width: descriptionRoom.width - 30
                                height: descriptionRoom.height
                                wrapMode: Text.Wrap
                                font.family: "VT Hand"
                                font.pixelSize: 25
                                color: Theme2.mainColor
                                text: window.dialog.desc
                            }
                        }

                        SearchBox {
                            objectName: "dialog_input"
                            Place.h: Place.Center
                            Place.margin: [0, 500 + note.push, 0, 0]
                            visible: window.dialog.inputVisible
                            text: window.dialog.inputText
                            onTextChanged: window.dialog.inputText = text
                        }

                        Row {
                            Place.h: Place.Center
                            Place.v: Place.Top
                            Place.margin: [10, 650 + note.push, 10, 0]
                            spacing: 10

                            DialogButton {
                                objectName: "button_ok"
                                visible: window.dialog.okVisible
                                enabled: window.dialog.buttonsEnabled
                                text: window.dialog.okText
                                onClicked: window.dialog.button_ok_Click()
                            }

                            DialogButton {
                                objectName: "button_nok"
                                visible: window.dialog.nokVisible
                                enabled: window.dialog.buttonsEnabled
                                text: window.dialog.nokText
                                onClicked: window.dialog.button_nok_Click()
                            }

                            DialogButton {
                                objectName: "button_cancel"
                                visible: window.dialog.cancelVisible
                                enabled: window.dialog.buttonsEnabled
                                text: window.dialog.cancelText
                                onClicked: window.dialog.button_cancel_Click()
                            }
                        }

                        // Every loading dialog of this edition shows its one loading symbol.
                        LoadingSymbol {
                            objectName: "loadingPic1"
                            Place.h: Place.Center
                            Place.margin: [0, 472 + note.push, 0, 0]
                            visible: window.dialog.loadingPicture !== 0
                        }

                        ProgressArc {
                            objectName: "progressBar"
                            Place.h: Place.Center
                            Place.v: Place.Top
                            Place.margin: [0, 450 + note.push, 0, 0]
                            radius: 60
                            thickness: 3
                            color: "#CF9F6B"
                            visible: window.dialog.progressVisible
                            percent: window.dialog.progress
                        }
                    }
                }
            }
        }
    }
}
