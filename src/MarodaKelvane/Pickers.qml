import QtQuick
import QtQuick.Templates as T
import Qt.labs.folderlistmodel
import UILibrary
import MarodaKelvane

// The file, save and folder picker of a window, made when it first needs one. Whatever a player can reach, the mouse
// reaches: a hidden folder shows at a click, and a path can be typed into the field above the list.
T.Popup {
    id: picker

    required property KelvaneWindowBase base
    readonly property var texts: base.texts
    readonly property var dateLocale: Qt.locale(base.localeName)
    // "file", "save" or "folder"
    property string kind: "file"
    property string filterName
    property string filterPattern
    property string acceptText
    property url folder
    // The row chosen in the list, -1 for none: the folder shown stands for itself then.
    property int chosenIndex: -1
    property url answer
    // Why a typed path was not gone to.
    property string notFound

    function ask(kind, title, filterName, filterPattern, startFolder, suggestedName, acceptText) {
        picker.kind = kind;
        heading.text = title;
        picker.filterName = filterName;
        picker.filterPattern = filterPattern;
        picker.acceptText = acceptText;
        answer = "";
        go(startFolder);
        fileName.text = suggestedName;
        open();
        if (kind === "save") {
            fileName.forceActiveFocus();
            fileName.selectAll();
        } else {
            list.forceActiveFocus();
        }
    }

    function go(target) {
        folder = target;
        chosenIndex = -1;
        notFound = "";
        path.text = PickerPaths.Shown(target);
        list.positionViewAtBeginning();
    }

    function finish(chosen) {
        answer = chosen;
        close();
    }

    function goTyped() {
        const typed = PickerPaths.Typed(folder, path.text);
        if (PickerPaths.IsFolder(typed)) {
            go(typed);
            list.forceActiveFocus();
        } else if (!PickerPaths.IsFile(typed)) {
            notFound = PickerPaths.WhyUnlisted(typed);
        } else if (kind === "file" && PickerPaths.Fits(typed, filterPattern)) {
            finish(typed);
        } else {
            go(PickerPaths.Typed(typed, ".."));  // the folder that holds it
        }
    }

    function choose(index) {
        chosenIndex = index;
        if (kind === "save" && index >= 0 && !entries.get(index, "fileIsDir"))
            fileName.text = entries.get(index, "fileName");
        list.positionViewAtIndex(index, ListView.Contain);
    }

    // A double click, or Enter on a row: a folder is entered, a file taken. Enter on no row takes the folder shown.
    function activate(index) {
        if (index < 0) {
            if (kind === "folder")
                accept();
            return;
        }
        const url = entries.get(index, "fileUrl");
        if (entries.get(index, "fileIsDir"))
            go(url);
        else if (kind === "file")
            finish(url);
        else
            accept();
    }

    function accept() {
        if (kind === "folder") {
            const row = chosenIndex >= 0 && entries.get(chosenIndex, "fileIsDir");
            finish(row ? entries.get(chosenIndex, "fileUrl") : folder);
        } else if (kind === "save") {
            // A folder chosen in the list is gone into, the name kept, as a desktop's save picker does.
            if (chosenIndex >= 0 && entries.get(chosenIndex, "fileIsDir")) {
                go(entries.get(chosenIndex, "fileUrl"));
                return;
            }
            const typed = PickerPaths.Typed(folder, fileName.text);
            if (PickerPaths.IsFolder(typed)) {
                go(typed);
                fileName.text = "";
            } else {
                finish(typed);
            }
        } else {
            activate(chosenIndex);
        }
    }

    function up() {
        go(PickerPaths.Typed(folder, ".."));
    }

    anchors.centerIn: parent
    width: Math.min(900, parent.width - 40)
    height: Math.min(640, parent.height - 40)
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    padding: 16
    onClosed: base.PickerAnswered(answer)

    T.Overlay.modal: Rectangle {
        color: "#80000000"
    }

    background: Rectangle {
        color: picker.palette.window
        border.color: picker.palette.dark
    }

    Text {
        id: heading

        width: parent.width
        font.bold: true
        color: picker.palette.windowText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    PickerButton {
        id: upButton

        objectName: "pickerUp"
        anchors.top: heading.bottom
        anchors.topMargin: 12
        width: 40
        // Only a glyph shows; the text is what a screen reader says.
        text: picker.texts.pickerUp ?? ""
        enabled: PickerPaths.Shown(picker.folder) !== PickerPaths.Shown(PickerPaths.Typed(picker.folder, ".."))
        onClicked: picker.up()
        contentItem: Glyph {
            path: "M 8 15 L 8 2 M 2 8 L 8 2 L 14 8"
            viewBox: Qt.rect(0, 0, 16, 16)
            stroke: 2
            color: upButton.palette.buttonText
            opacity: upButton.enabled ? 1 : 0.4
        }
    }

    KVTextBox {
        id: path

        objectName: "pickerPath"
        anchors.left: upButton.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: upButton.verticalCenter
        height: 32
        leftPadding: 8
        rightPadding: 8
        color: picker.palette.text
        selectionColor: picker.palette.highlight
        selectedTextColor: picker.palette.highlightedText
        onAccepted: picker.goTyped()
        onTextEdited: picker.notFound = ""
        Keys.onEscapePressed: picker.close()

        background: Rectangle {
            color: picker.palette.base
            border.color: picker.notFound !== "" ? "#c0392b" : path.activeFocus ? picker.palette.highlight
                                                                                 : picker.palette.mid
            radius: 3
        }
    }

    PickerToggle {
        id: hidden

        objectName: "pickerHidden"
        anchors.top: upButton.bottom
        anchors.topMargin: 8
        onCheckedChanged: picker.chosenIndex = -1  // the rows move
        text: (picker.kind === "folder" ? picker.texts.pickerHiddenFolders : picker.texts.pickerHiddenFiles) ?? ""
    }

    Text {
        objectName: "pickerNotFound"
        anchors.left: hidden.right
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.verticalCenter: hidden.verticalCenter
        visible: text !== ""
        // A typed path that leads nowhere, or why the list is empty when that is not because the folder is.
        text: picker.notFound !== "" ? picker.notFound
                                     : entries.status === FolderListModel.Ready && entries.count === 0
                                       ? PickerPaths.WhyUnlisted(picker.folder) : ""
        color: "#c0392b"
        elide: Text.ElideMiddle
    }

    // The keys of a desktop's pickers: to the path field, up a folder, hidden entries on and off.
    Shortcut {
        enabled: picker.opened
        sequence: "Ctrl+L"
        onActivated: {
            path.forceActiveFocus();
            path.selectAll();
        }
    }

    Shortcut {
        enabled: picker.opened
        sequence: "Alt+Up"
        onActivated: picker.up()
    }

    Shortcut {
        enabled: picker.opened
        sequence: "Ctrl+H"
        onActivated: hidden.toggle()
    }

    Rectangle {
        id: listFrame

        anchors.top: hidden.bottom
        anchors.topMargin: 8
        anchors.bottom: footer.top
        anchors.bottomMargin: 12
        width: parent.width
        color: picker.palette.base
        border.color: list.activeFocus ? picker.palette.highlight : picker.palette.mid

        ListView {
            id: list

            objectName: "pickerList"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            readonly property int page: Math.max(1, Math.floor(height / 30) - 1)

            activeFocusOnTab: true
            keyNavigationEnabled: false
            Keys.onUpPressed: picker.choose(Math.max(0, picker.chosenIndex - 1))
            Keys.onDownPressed: picker.choose(Math.min(count - 1, picker.chosenIndex + 1))
            Keys.onReturnPressed: picker.activate(picker.chosenIndex)
            Keys.onEnterPressed: picker.activate(picker.chosenIndex)
            Keys.onPressed: event => {
                const steps = {
                    [Qt.Key_Home]: -count,
                    [Qt.Key_End]: count,
                    [Qt.Key_PageUp]: -page,
                    [Qt.Key_PageDown]: page
                };
                if (event.key === Qt.Key_Backspace)
                    picker.up();
                else if (event.key in steps && count > 0)
                    picker.choose(Math.max(0, Math.min(count - 1, picker.chosenIndex + steps[event.key])));
                else
                    return;
                event.accepted = true;
            }

            model: FolderListModel {
                id: entries

                folder: picker.folder
                showFiles: picker.kind !== "folder"
                showHidden: hidden.checked
                showDirsFirst: true
                sortCaseSensitive: false
                nameFilters: picker.filterPattern !== "" ? [picker.filterPattern] : []
            }

            delegate: PickerRow {
                objectName: "pickerRow" + index
                dateLocale: picker.dateLocale
                chosen: index === picker.chosenIndex
                onClicked: {
                    picker.choose(index);
                    list.forceActiveFocus();
                }
                onDoubleClicked: picker.activate(index)
            }

            T.ScrollBar.vertical: SlimScrollBar {
                band: 10
                trackColor: picker.palette.midlight
                trackThickness: 6
                thumbThickness: 6
                thumbRadius: 3
                thumbColor: picker.palette.dark
                // Findable among thousands of rows.
                minimumThumb: 32
            }
        }
    }

    Item {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: buttons.height + (picker.kind === "save" ? fileName.height + 10 : 0)

        Text {
            id: fileNameLabel

            objectName: "pickerFileNameLabel"
            anchors.verticalCenter: fileName.verticalCenter
            visible: picker.kind === "save"
            text: picker.texts.pickerFileNameLabel ?? ""
            color: picker.palette.windowText
        }

        KVTextBox {
            id: fileName

            objectName: "pickerFileName"
            anchors.left: fileNameLabel.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            height: 32
            visible: picker.kind === "save"
            leftPadding: 8
            rightPadding: 8
            color: picker.palette.text
            selectionColor: picker.palette.highlight
            selectedTextColor: picker.palette.highlightedText
            onAccepted: picker.accept()
            Keys.onEscapePressed: picker.close()

            background: Rectangle {
                color: picker.palette.base
                border.color: fileName.activeFocus ? picker.palette.highlight : picker.palette.mid
                radius: 3
            }
        }

        Text {
            objectName: "pickerFilter"
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.rightMargin: 16
            anchors.verticalCenter: buttons.verticalCenter
            visible: picker.filterPattern !== ""
            text: (picker.texts.pickerFilterLabel ?? "") + ": " + picker.filterName
                  + (picker.filterName !== picker.filterPattern ? " (" + picker.filterPattern + ")" : "")
            color: picker.palette.windowText
            elide: Text.ElideRight
        }

        Row {
            id: buttons

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 10

            PickerButton {
                objectName: "pickerAccept"
                text: picker.acceptText !== "" ? picker.acceptText
                                               : (picker.kind === "save" ? picker.texts.pickerSave
                                                                         : picker.kind === "folder"
                                                                           ? picker.texts.pickerChoose
                                                                           : picker.texts.pickerOpen) ?? ""
                enabled: picker.kind === "folder" || (picker.kind === "save" ? fileName.text.trim() !== ""
                                                                             : picker.chosenIndex >= 0)
                onClicked: picker.accept()
            }

            PickerButton {
                objectName: "pickerCancel"
                text: picker.texts.pickerCancel ?? ""
                onClicked: picker.close()
            }
        }
    }
}
