import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane
import VT3Kelvane

KelvaneWindow {
    id: window

    readonly property int layoutMode: panels ? panels.layout : PanelState.Base
    readonly property int optionCount: main ? main.optionRows.count : 0
    // Where the description and the options stand, by what the right-hand column shows and how many options there are.
    readonly property var column: layoutMode === PanelState.Wiki ? {descTop: 100, descHeight: 660}
        : layoutMode === PanelState.FirstRun ? {descTop: 150, descHeight: 260, descRight: 40, descWidth: 900}
        : layoutMode !== PanelState.Options ? {descTop: 90, descHeight: 725}
        : optionCount === 1 ? {descTop: 90, descHeight: 630, optionsTop: 770, optionsHeight: 45, headerTop: 725}
        : optionCount === 2 ? {descTop: 90, descHeight: 585, optionsTop: 725, optionsHeight: 90, headerTop: 680}
        : {descTop: 90, descHeight: 480, optionsTop: 620, optionsHeight: 200, headerTop: 575}

    title: "Vantrel 3 Kelvane"
    icon: Qt.resolvedUrl("Resources/vantrel3.ico")
    shortcuts: false
    themeColors: ({"ui_mainColor": Theme3.mainColor, "ui_headerColor": Theme3.headerColor,
                      "ui_textColor": Theme3.textColor})

    // Steel on the dark of the engraving; headings in lower case, as the dialogs have them.
    pickerStyle {
        bodyFont: "VT Narrow"
        titleFont: "Vantrel 3 Title"
        titleWeight: Font.Normal
        titleSize: 34
        titleCapitalization: Font.AllLowercase
        titleColor: Theme3.headerColor
        panel: "#0B1519"
        field: "#060D10"
        frame: "#2F4953"
        accent: Theme3.mainColor
        text: Theme3.mainColor
        softText: "#7D909A"
        hover: "#16272E"
        chosen: Theme3.mainColor
        chosenText: Theme3.litText
        folder: Theme3.headerColor
        buttonHoverText: Theme3.litText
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
                source: Theme3.backgrounds + "tx_mainmenu_vt3.jpg"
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
            snow: snowLayer

            Picture {
                Place.h: Place.Left
                Place.v: Place.Top
                width: 1600
                height: 840
                opacity: 0.8
                stretch: Picture.Fill
                source: Theme3.texture("tx_backdrop_vt3.png")
            }

            Picture {
                Place.h: Place.Left
                Place.v: Place.Top
                Place.margin: [485, 0, 0, 0]
                width: 256
                height: 900
                source: Theme3.texture("tx_vert_vt3.png")
            }

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: "black"
                border.width: 1
            }

            Picture {
                Place.h: Place.Left
                Place.v: Place.Top
                Place.margin: [30, 15, 0, 0]
                width: 60
                height: 60
                source: Theme3.loading + "tx_emblem.png"
            }

            // The title shows through a worn mask, over its shadow.
            MaskedText {
                objectName: "langEntryHeader"
                Place.v: Place.Top
                Place.margin: [220, 10, 200, 0]
                height: 60
                font: Qt.font({family: "Vantrel 3 Title", pixelSize: 60})
                color: Theme3.headerColor
                shadow: Qt.point(0, 3)
                mask: Theme3.texture("mask.png")
                text: window.caption("langEntryHeader", "vantrel 3   kelvane")

                TitleArea {
                    base: window.base
                }
            }

            TextBlock {
                objectName: "versionText"
                Place.v: Place.Top
                Place.margin: [100, 35, 1000, 0]
                elide: Text.ElideRight
                shadow: Qt.point(0, 2)
                font.family: "VT Narrow"
                font.pixelSize: 18
                color: Theme3.mainColor
                text: window.caption("versionText", "Developer version")
            }

            Item {
                objectName: "packageDescription"
                Place.h: Place.Right
                Place.v: Place.Top
                Place.margin: [0, window.column.descTop, window.column.descRight ?? 27, 0]
                width: window.column.descWidth ?? 945
                height: window.column.descHeight

                DescriptionView {
                    anchors.fill: parent
                    anchors.margins: 10
                    anchors.rightMargin: 16
                    base: window.base
                    font: Qt.font({family: "VT Narrow", pixelSize: 20})
                    textColor: Theme3.mainColor
                    scrollBar: descriptionScroll
                }

                ScrollBar3 {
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
                    Place.margin: [33, 100, 680, 0]
                    text: "Select language"
                }

                ButtonList {
                    objectName: "fric_langs"
                    Place.h: Place.Left
                    Place.margin: [26, 150, 0, 85]
                    width: 570
                    base: window.base
                    kind: ButtonList.Languages
                    model: window.main?.firstRun.languages ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar3 {}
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
                    T.ScrollBar.vertical: ScrollBar3 {}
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
                        id: updateButton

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
                        width: 305
                        height: 55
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

                    BottomRow {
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
                    Place.margin: [630, window.column.headerTop ?? 525, 27, 0]
                    visible: window.layoutMode === PanelState.Options
                    text: window.caption("packageOptionHeader", "Package options")
                }

                OptionList {
                    objectName: "packageOptionScrollView"
                    Place.h: Place.Right
                    Place.v: Place.Top
                    Place.margin: [0, window.column.optionsTop ?? 570, 27, 0]
                    width: 945
                    height: window.column.optionsHeight ?? 200
                    visible: window.layoutMode === PanelState.Options
                    base: window.base
                    delegate: OptionSelector {}
                    T.ScrollBar.vertical: ScrollBar3 {}
                }

                ButtonList {
                    objectName: "ic"
                    emptyText: window.main?.list.emptyText ?? ""
                    emptyLine.font.family: "VT Narrow"
                    emptyLine.font.pixelSize: 20
                    emptyLine.color: Theme3.mainColor
                    Place.h: Place.Left
                    Place.margin: [26, 140, 0, 85]
                    width: 570
                    base: window.base
                    model: window.main?.list.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar3 {}
                }

                Item {
                    objectName: "noPkgsText"
                    Place.h: Place.Left
                    Place.v: Place.Top
                    Place.margin: [26, 140, 0, 85]
                    width: 570
                    height: 400
                    visible: window.main?.list.noPackages ?? false

                    TextBlock {
                        objectName: "noPkgsTextC1"
                        Place.v: Place.Top
                        Place.margin: [20, 100, 20, 0]
                        visible: window.base.communityLinkShown
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.family: "VT Narrow"
                        font.pixelSize: 20
                        color: Theme3.mainColor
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
                        font.family: "VT Narrow"
                        font.pixelSize: 20
                        color: Theme3.mainColor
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

                ButtonList {
                    objectName: "wic"
                    Place.h: Place.Left
                    Place.margin: [26, 100, 0, 85]
                    width: 570
                    base: window.base
                    kind: ButtonList.HelpPages
                    model: window.main?.wiki.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar3 {}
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

                ButtonList {
                    objectName: "savesList"
                    emptyText: window.main?.saves.emptyText ?? ""
                    emptyLine.font.family: "VT Narrow"
                    emptyLine.font.pixelSize: 20
                    emptyLine.color: Theme3.mainColor
                    Place.h: Place.Left
                    Place.margin: [26, 100, 0, 90]
                    width: 570
                    base: window.base
                    kind: ButtonList.Saves
                    currentID: window.base.currentSave
                    model: window.main?.saves.rows ?? null
                    delegate: PackageRow {}
                    T.ScrollBar.vertical: ScrollBar3 {}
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
                    font.family: "VT Narrow"
                    font.pixelSize: 20
                    color: Theme3.textColor
                    text: window.main?.saves.lastSave ?? ""
                }

                BottomRow {
                    Column {
                        column: 0
                        columns: 4

                        ActionButton {
                            objectName: "button_sadd"
                            Place.h: Place.Left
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

            // In the face and the worn print of the title; the line stands at the top of its room.
            MaskedText {
                objectName: "packageInstallText"
                Place.v: Place.Top
                Place.margin: [100, 350, 100, 0]
                visible: window.base.dropHintShown
                font: Qt.font({family: "Vantrel 3 Title", pixelSize: 60})
                color: Theme3.headerColor
                shadow: Qt.point(0, 3)
                mask: Theme3.texture("mask.png")
                text: window.base.packageInstallText
            }

            Picture {
                id: headerPictureViewer

                objectName: "headerPictureViewer"
                Place.margin: [100, 100, 100, 100]
                visible: String(source) !== ""
                source: window.main?.description.viewerPicture ?? ""
                mask: Theme3.texture("viewer_mask.png")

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

        // Closing, as opposed to opening or open.
        readonly property bool fadingOut: !fadingIn

        // A layer of the dialog whose opacity runs through one table of cues while the dialog opens and through
        // another while it closes, each from the layer's own opacity.
        component Stage: Item {
            id: stage

            property real own
            property var opening: ({duration: 1, frames: {}})
            property var closing: ({duration: 1, frames: {}})
            property real openLevel: own
            property real closeLevel: own

            opacity: overlay.fadingIn ? openLevel : closeLevel

            KeyFrames on openLevel {
                when: overlay.fadingIn
                duration: stage.opening.duration
                hold: true
                frames: stage.opening.frames
            }

            KeyFrames on closeLevel {
                when: overlay.fadingOut
                duration: stage.closing.duration
                hold: true
                frames: stage.closing.frames
            }
        }

        // The steps in which the dialog's frame builds up, 60 ms apart, and back when it closes.
        readonly property var firstStep: ({duration: 70, frames: {0: 1, 85.71: 1, 100: 0}})
        readonly property var lastStepBack: ({duration: 250, frames: {0: 1, 96: 1, 100: 0}})
        readonly property var stepAt60: ({duration: 130, frames: {0: 0, 46.15: 0, 53.85: 1, 92.3: 1, 92.31: 0, 100: 0}})
        readonly property var stepAt120: ({duration: 190, frames: {0: 0, 63.15: 0, 68.42: 1, 94.73: 1, 94.74: 0, 100: 0}})
        readonly property var shownAt180: ({duration: 190, frames: {0: 0, 94.74: 0, 100: 1}})
        readonly property var glowing: ({duration: 180, frames: {0: 0, 100: 0.3}})

        StillScene {
            objectName: "dialogPicture"
            snow: snowLayer
            still: overlay.resting

            Rectangle {
                anchors.fill: parent
                color: "#BB000000"

                Item {
                    objectName: "dialog"
                    Place.h: Place.Center
                    Place.v: Place.Center
                    width: 1310
                    height: 850

                    Repeater {
                        model: [{x: -45, y: -25, width: 800}, {x: 155, y: -15, width: 1000}, {x: 555, y: -25, width: 800}]

                        Stage {
                            required property int index
                            required property var modelData

                            objectName: "bg_glow" + (index + 1)
                            x: modelData.x
                            y: modelData.y
                            width: modelData.width
                            height: 900
                            opening: overlay.glowing

                            Shade {
                                anchors.fill: parent
                                // A soft glow loses nothing when it is painted small and stretched.
                                textureSize.width: width / 4
                                textureSize.height: height / 4
                                radial: true
                                colors: ["#3989A2", "#3989A2", "transparent"]
                                offsets: [0, 0.5, 1]
                            }
                        }
                    }

                    component Frame: Stage {
                        property string picture

                        Place.h: Place.Left
                        Place.v: Place.Top
                        Place.margin: [0, 270, 0, 0]
                        width: 1310
                        height: 340

                        Picture {
                            anchors.fill: parent
                            source: Theme3.texture(parent.picture)
                        }
                    }

                    Frame {
                        objectName: "bg_anim_1"
                        own: 1
                        picture: "tx_dialog_a1.png"
                        opening: overlay.firstStep
                        closing: overlay.lastStepBack
                    }

                    Frame {
                        objectName: "bg_anim_2"
                        picture: "tx_dialog_a2.png"
                        opening: overlay.stepAt60
                        closing: overlay.stepAt120
                    }

                    Frame {
                        objectName: "bg_anim_3"
                        picture: "tx_dialog_a3.png"
                        opening: overlay.stepAt120
                        closing: overlay.stepAt60
                    }

                    Frame {
                        objectName: "bg"
                        picture: "tx_dialog.png"
                        opening: overlay.shownAt180
                    }

                    // The butterfly's two halves meet between the title and the text, the faint mirrored one behind
                    // the text. A text that is longer than its room would hide that half under its lines, so then the
                    // pair stands aside, left of the text and under the title.
                    Repeater {
                        model: [{x: 470, delay: 180, opacity: 1}, {x: 670, delay: 160, opacity: 0.4}]

                        Stage {
                            id: butterfly

                            required property int index
                            required property var modelData

                            objectName: "btf" + (index + 1)
                            x: modelData.x - (description.extra > 0 ? 200 : 0)
                            y: 300
                            width: 210
                            height: 250
                            opening: ({duration: modelData.delay + 10, frames: {0: 0, 99.9: 0, 100: modelData.opacity}})

                            // The second one faces the first.
                            Picture {
                                anchors.fill: parent
                                stretch: Picture.Fill
                                transform: Scale {
                                    origin.x: 105
                                    xScale: butterfly.index === 1 ? -1 : 1
                                }
                                source: Theme3.texture("tx_popup_butterfly.png")
                            }
                        }
                    }

                    Stage {
                        objectName: "mainGridD"
                        Place.h: Place.Center
                        Place.v: Place.Center
                        width: 1310
                        height: 350
                        opening: overlay.shownAt180

                        // A short double nudge once the dialog has shown: a margin of 10 at the left and the top. The
                        // panel is as wide as the dialog, so it moves the whole 10 to the right, but only half of it down,
                        // being centred in the dialog's height.
                        transform: Translate {
                            KeyFrames on x {
                                when: overlay.fadingIn
                                delay: 200
                                duration: 160
                                frames: ({62.5: 10, 75: 0, 87.5: 10, 100: 0})
                            }

                            KeyFrames on y {
                                when: overlay.fadingIn
                                delay: 200
                                duration: 160
                                frames: ({62.5: 5, 75: 0, 87.5: 5, 100: 0})
                            }
                        }

                        TextBlock {
                            objectName: "dialog_header"
                            Place.v: Place.Top
                            Place.margin: [30, 70, 670, 0]
                            height: 200
                            horizontalAlignment: Text.AlignRight
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            font.family: "Vantrel 3 Title"
                            font.pixelSize: 60
                            color: "#538396"
                            text: window.dialog.header
                        }

                        // A long text pushes the buttons down to the band's edge, and then reaches up towards its top.
                        DialogText {
                            id: description

                            readonly property real down: Math.min(extra, 40)

                            Place.margin: [690, 100 - (extra - down), 30, (window.dialog.inputVisible ? 145 : 95) - down]
                            roomHeight: window.dialog.inputVisible ? 105 : 155
                            growth: 110
                            rightInset: 10
                            font.family: "VT Narrow"
                            font.pixelSize: 20
                            color: Theme3.mainColor
                            text: window.dialog.desc

                            T.ScrollBar.vertical: ScrollBar3 {}
                        }

                        SearchBox {
                            objectName: "dialog_input"
                            Place.margin: [690, 210 + description.down, 0, 0]
                            dialog: true
                            visible: window.dialog.inputVisible
                            text: window.dialog.inputText
                            onTextChanged: window.dialog.inputText = text
                        }

                        ActionButton {
                            objectName: "button_ok"
                            Place.margin: [690, 260 + description.down, 0, 0]
                            dialog: true
                            visible: window.dialog.okVisible
                            enabled: window.dialog.buttonsEnabled
                            text: window.dialog.okText
                            onClicked: window.dialog.button_ok_Click()
                        }

                        ActionButton {
                            objectName: "button_nok"
                            Place.margin: [880, 260 + description.down, 0, 0]
                            dialog: true
                            visible: window.dialog.nokVisible
                            enabled: window.dialog.buttonsEnabled
                            text: window.dialog.nokText
                            onClicked: window.dialog.button_nok_Click()
                        }

                        ActionButton {
                            objectName: "button_cancel"
                            Place.margin: [1080, 260 + description.down, 0, 0]
                            dialog: true
                            visible: window.dialog.cancelVisible
                            enabled: window.dialog.buttonsEnabled
                            text: window.dialog.cancelText
                            onClicked: window.dialog.button_cancel_Click()
                        }

                        // A dark glow for behind a loading picture, which this edition keeps hidden.
                        Shade {
                            objectName: "loadingBG"
                            Place.h: Place.Left
                            Place.margin: [690, 154, 0, 0]
                            width: 120
                            height: 120
                            visible: false
                            radial: true
                            colors: ["#02121B", "#02121B", "#0002121B"]
                            offsets: [0, 0.5, 1]
                        }

                        LoadingSpinner {
                            objectName: "loadingPic1"
                            Place.margin: [680, 180, 0, 0]
                            visible: window.dialog.loadingPicture === 1
                        }

                        LoadingEmblem {
                            objectName: "loadingPic2"
                            Place.margin: [703, 205, 0, 0]
                            visible: window.dialog.loadingPicture === 2
                        }

                        LoadingIcons {
                            objectName: "loadingPic3"
                            Place.margin: [695, 198, 0, 0]
                            visible: window.dialog.loadingPicture === 3
                        }

                        ProgressArc {
                            objectName: "progressBar"
                            Place.h: Place.Left
                            Place.v: Place.Top
                            Place.margin: [690, 190, 0, 0]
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
}
