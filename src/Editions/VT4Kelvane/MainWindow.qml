import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane
import VT4Kelvane

KelvaneWindow {
    id: window

    // The backgrounds in the order of the controller's index.
    readonly property var backgrounds: ["", "_2", "_3", "_4"]
    readonly property int layoutMode: panels ? panels.layout : PanelState.Base
    // Where the description stands: over the help pages it is taller; on the first run it stays clear of its
    // heading and of the settings files below.
    readonly property var column: layoutMode === PanelState.Wiki ? {descTop: 100, descHeight: 660}
        : layoutMode === PanelState.FirstRun ? {descTop: 140, descHeight: 270}
        : {descTop: 90, descHeight: 490}

    objectName: "mainWindow"
    title: "Vantrel 4 Kelvane"
    icon: Qt.resolvedUrl("Resources/vantrel4.ico")
    okTakesEnter: true
    themeColors: ({"ui_mainColor": Theme4.mainColor, "ui_headerColor": Theme4.headerColor,
                      "ui_textColor": Theme4.textColor})

    pickerStyle {
        bodyFont: "VT Narrow"
        titleFont: "Vantrel"
        titleWeight: Font.Normal
        titleSize: 28
        titleCapitalization: Font.AllUppercase
        panel: "#120E14"
        field: "#09070A"
        frame: "#4C3A4A"
        accent: Theme4.mainColor
        text: Theme4.textColor
        softText: "#A898A6"
        hover: "#2A1A28"
        chosen: Theme4.mainColor
        chosenText: "black"
        folder: "#F7A8EA"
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

    component BigText: TextBlock {
        Place.v: Place.Top
        horizontalAlignment: Text.AlignHCenter
        rim: true
        font.family: "Vantrel"
        font.pixelSize: 40
        font.bold: true
        color: "white"
    }

    component NoPackagesText: TextBlock {
        Place.v: Place.Top
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: "VT Narrow"
        font.pixelSize: 21
        color: "white"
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
                source: Theme4.backgrounds + "tx_mainmenu_vt4" + window.backgrounds[window.main?.background.index ?? 0]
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
            ledgesShown: searchInput.visible || scriptSearchInput.visible
        }

        StillScene {
            id: controlsScene

            snow: snowLayer
            // The picture viewer and the drop hint lie over the lists.
            livePartsAllowed: !window.base.dropHintShown && !headerPictureViewer.visible

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: "black"
                border.width: 1
            }

            // Everything but the strip of the action buttons lies in shade.
            Rectangle {
                Place.h: Place.Left
                Place.v: Place.Top
                width: 1600
                height: 840
                color: "#66000000"
            }

            Picture {
                Place.h: Place.Left
                Place.v: Place.Top
                Place.margin: [30, 17, 0, 0]
                width: 80
                height: 50
                source: Theme4.texture("Ostravel_logo.png")
            }

            // The upright line laid across the window under the heading.
            Picture {
                Place.h: Place.Center
                Place.v: Place.Top
                Place.margin: [0, -370, 0, 0]
                width: 10
                height: 900
                stretch: Picture.Fill
                source: Theme4.texture("pc_mm_line.png")
                transform: [
                    Scale {
                        origin.x: 5
                        origin.y: 450
                        yScale: 1.75
                    },
                    Rotation {
                        origin.x: 5
                        origin.y: 450
                        angle: 90
                    }
                ]
            }

            BigText {
                objectName: "langEntryHeader"
                Place.margin: [200, 15, 200, 0]
                height: 50
                elide: Text.ElideRight
                text: window.caption("langEntryHeader", "VANTREL 4 KELVANE")

                TitleArea {
                    base: window.base
                }
            }

            TextBlock {
                objectName: "versionText"
                Place.v: Place.Top
                Place.margin: [120, 30, 1010, 0]
                elide: Text.ElideRight
                rim: true
                font.family: "VT Narrow"
                font.pixelSize: 18
                color: "white"
                text: window.caption("versionText", "Unknown version")
            }

            Rectangle {
                objectName: "packageDescription"
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [0, window.column.descTop, 27, 0]
                width: 945
                height: window.column.descHeight
                color: "#3F000000"

                DescriptionView {
                    anchors.fill: parent
                    anchors.margins: 10
                    anchors.rightMargin: 16
                    base: window.base
                    font: Qt.font({family: "VT Narrow", pixelSize: 19})
                    textColor: Theme4.textColor
                    scrollBar: descriptionScroll
                }

                ScrollBar4 {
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

                Separator {}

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
                    scene: controlsScene
                    kind: ButtonList.Languages
                    model: window.main?.firstRun.languages ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar4 {}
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
                    T.ScrollBar.vertical: ScrollBar4 {}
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

                Separator {}

                HeaderLine {
                    objectName: "packageOptionHeader"
                    Place.margin: [630, 590, 27, 0]
                    text: window.caption("packageOptionHeader", "Package options")
                }

                OptionList {
                    objectName: "packageOptionScrollView"
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, 630, 27, 0]
                    width: 945
                    height: 200
                    base: window.base
                    delegate: OptionSelector {}
                    T.ScrollBar.vertical: ScrollBar4 {}
                }

                ButtonList {
                    objectName: "ic"
                    emptyText: window.main?.list.emptyText ?? ""
                    emptyLine.font.family: "VT Narrow"
                    emptyLine.font.pixelSize: 21
                    emptyLine.color: "white"
                    Place.h: Place.Left
                    Place.margin: [26, 145, 0, 70]
                    width: 580
                    base: window.base
                    scene: controlsScene
                    model: window.main?.list.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar4 {}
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

                Separator {}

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
                    scene: controlsScene
                    kind: ButtonList.HelpPages
                    model: window.main?.wiki.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar4 {}
                }
            }

            Item {
                objectName: "savesControls"
                anchors.fill: parent
                visible: window.panels?.savesControls ?? false

                Separator {}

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
                    emptyLine.color: "white"
                    Place.h: Place.Left
                    Place.margin: [26, 100, 0, 65]
                    width: 580
                    base: window.base
                    scene: controlsScene
                    kind: ButtonList.Saves
                    currentID: window.base.currentSave
                    model: window.main?.saves.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar4 {}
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

            BigText {
                objectName: "packageInstallText"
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
                // The controller shows a picture whole, in its own shape.
                stretch: Picture.Uniform
                source: window.main?.description.viewerPicture ?? ""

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

            Rectangle {
                anchors.fill: parent
                color: "#BB000000"

                // The black bars at the top and the bottom: half their height at rest, whole while a dialog is open, and
                // gone as it closes.
                Repeater {
                    model: [Place.Top, Place.Bottom]

                    Rectangle {
                        required property int index
                        required property int modelData

                        objectName: "resizeGrid" + (index + 1)
                        Place.v: modelData
                        height: 200
                        color: "black"
                        property real growing
                        property real shrinking

                        transform: Scale {
                            origin.y: index === 0 ? 0 : 200
                            yScale: overlay.fadingIn ? growing : shrinking
                        }

                        KeyFrames on growing {
                            when: overlay.fadingIn
                            duration: 200
                            hold: true
                            from: 0.5
                            to: 1
                        }

                        // Most of the way at once, for the player to see the answer taken in the next frame.
                        KeyFrames on shrinking {
                            when: !overlay.fadingIn
                            duration: 100
                            hold: true
                            from: 0.6
                            to: 0
                        }
                    }
                }

                Shade {
                    objectName: "pinkBg"
                    Place.v: Place.Center
                    height: 500
                    colors: ["#29FF00FF", "#29C75EC7", "#29C75EC7", "#29FF00FF"]
                    offsets: [0, 0.4, 0.6, 1]
                    opacity: fadeGrid.opacity
                }

                Item {
                    Place.h: Place.Center
                    Place.v: Place.Center
                    width: 1310
                    height: 850
                    transform: [overlay.refusal]

                    Item {
                        id: fadeGrid

                        objectName: "fadeGrid"
                        property real appearing
                        property real fading

                        anchors.fill: parent
                        opacity: overlay.fadingIn ? appearing : fading

                        KeyFrames on appearing {
                            when: overlay.fadingIn
                            duration: 200
                            hold: true
                            from: 0
                            to: 1
                        }

                        KeyFrames on fading {
                            when: !overlay.fadingIn
                            duration: 100
                            hold: true
                            from: 0.6
                            to: 0
                        }

                        // A long text pushes the field and the buttons down, within the band.
                        DialogText {
                            id: description

                            Place.v: Place.Top
                            Place.margin: [10, 338, 10, 0]
                            height: 120 + extra
                            roomHeight: 120
                            growth: 80
                            horizontalAlignment: Text.AlignHCenter
                            font.family: "VT Narrow"
                            font.pixelSize: 21
                            color: "white"
                            text: window.dialog.desc

                            T.ScrollBar.vertical: ScrollBar4 {}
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

                        Picture {
                            objectName: "ScriptLoading"
                            Place.h: Place.Center
                            Place.margin: [0, 435, 0, 340]
                            height: 75
                            visible: window.dialog.scriptLoadingVisible
                            source: Theme4.texture("tx_script_loading.png")
                        }

                        LoadingDrum {
                            objectName: "loadingPic1"
                            Place.h: Place.Left
                            Place.v: Place.Top
                            Place.margin: [610, 505, 0, 0]
                            visible: window.dialog.loadingPicture === 1
                        }

                        ProgressArc {
                            objectName: "progressBar"
                            Place.h: Place.Center
                            Place.v: Place.Top
                            Place.margin: [0, 490, 0, 0]
                            radius: 60
                            thickness: 3
                            visible: window.dialog.progressVisible
                            percent: window.dialog.progress
                        }

                        Stack {
                            Place.h: Place.Center
                            Place.margin: [200, 510 + description.extra, 200, 242 - description.extra]
                            horizontal: true

                            ActionButton {
                                objectName: "button_ok"
                                Place.margin: [0, 0, 10, 0]
                                visible: window.dialog.okVisible
                                enabled: window.dialog.buttonsEnabled
                                key: 28
                                text: window.dialog.okText
                                onClicked: window.dialog.button_ok_Click()
                            }

                            ActionButton {
                                objectName: "button_nok"
                                Place.margin: [10, 0, 0, 0]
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

        // The band that runs around the title never stands still: it is drawn as it is, over the picture of the rest.
        // Each of its steps draws a frame of the whole window while the snow falls without a graphics device: then it
        // steps as often as the snow does.
        Item {
            Place.h: Place.Center
            Place.v: Place.Center
            width: 1310
            height: 850
            transform: [overlay.refusal]
            opacity: fadeGrid.opacity

            DialogHeader {
                objectName: "dialog_header"
                Place.h: Place.Center
                Place.v: Place.Top
                Place.margin: [0, 242, 0, 0]
                interval: snowLayer.cachesStillScene ? 50 : 0
                pace: snowLayer.pace
                text: window.dialog.header
            }
        }
    }
}
