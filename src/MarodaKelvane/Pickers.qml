import QtQuick
import QtQuick.Templates as T
import Qt.labs.folderlistmodel
import UILibrary
import MarodaKelvane

// The file, save and folder picker of a window, made when it first needs one. Whatever a player can reach, the mouse
// reaches: a hidden folder shows at a click, and a path can be typed into the field above the list. It is drawn on the
// window's 1600 × 900 surface, in the edition's fonts and colours, and scaled with it.
T.Popup {
    id: picker

    required property KelvaneWindowBase base
    required property PickerStyle look
    // The scale of the window's surface.
    property real canvasScale: 1
    readonly property var texts: base.texts
    readonly property var dateLocale: Qt.locale(base.localeName)
    // "file", "save" or "folder"
    property string kind: "file"
    property string filterName
    property string filterPattern
    property string acceptText
    property url folder
    // The entry chosen in the list, empty for none: the folder shown stands for itself then. It is kept by its path,
    // so that it stays chosen while the list is still being read and while rows come and go around it.
    property url chosenUrl
    readonly property int chosenIndex: entries.status === FolderListModel.Ready && entries.count > 0
                                       ? entries.indexOf(chosenUrl) : -1
    // What has been typed to find a row by its first letters; it is forgotten after a pause.
    property string lettersTyped
    property url answer
    // Why a typed path was not gone to.
    property string notFound

    function ask(kind, title, filterName, filterPattern, startFolder, chosen, suggestedName, acceptText) {
        picker.kind = kind;
        heading.text = title;
        picker.filterName = filterName;
        picker.filterPattern = filterPattern;
        picker.acceptText = acceptText;
        answer = "";
        go(startFolder, chosen);
        fileName.text = suggestedName;
        open();
        if (kind === "save") {
            fileName.forceActiveFocus();
            fileName.selectAll();
        } else {
            list.forceActiveFocus();
        }
    }

    // Shows a folder, with one of its entries chosen or none. A hidden entry to choose shows the hidden ones.
    function go(target, chosen) {
        folder = target;
        chosenUrl = chosen ?? "";
        lettersTyped = "";
        notFound = "";
        path.text = PickerPaths.Shown(target);
        if (chosenUrl.toString() !== "" && PickerPaths.IsHidden(chosenUrl))
            hidden.checked = true;
        list.positionViewAtBeginning();
        // A folder shown again is listed at once, its chosen row too.
        showChosen();
    }

    function showChosen() {
        if (chosenIndex >= 0)
            list.positionViewAtIndex(chosenIndex, ListView.Contain);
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
        chosenUrl = index >= 0 ? entries.get(index, "fileUrl") : "";
        if (kind === "save" && index >= 0 && !entries.get(index, "fileIsDir"))
            fileName.text = entries.get(index, "fileName");
    }

    // The folder that is chosen: a row of the list, or the one to be chosen once a list still being read is there.
    function chosenFolder() {
        if (chosenIndex >= 0)
            return entries.get(chosenIndex, "fileIsDir") ? chosenUrl : "";
        return entries.status !== FolderListModel.Ready && PickerPaths.IsFolder(chosenUrl) ? chosenUrl : "";
    }

    // Chooses the next row whose name begins with what has been typed, spaces and all. The same letter again steps on
    // through the names that begin with it. A space before the first letter begins no name.
    function find(letter) {
        typingPause.restart();
        const prefix = (lettersTyped + letter).toLocaleLowerCase().replace(/^\s+/, "");
        if (prefix === "")
            return;
        const repeated = prefix.length > 1 && prefix.split("").every(character => character === prefix[0]);
        let found = firstBeginning(prefix, lettersTyped === "" ? chosenIndex + 1 : Math.max(0, chosenIndex));
        if (found < 0 && repeated)
            found = firstBeginning(prefix[0], chosenIndex + 1);
        lettersTyped = prefix;
        if (found >= 0)
            choose(found);
    }

    function firstBeginning(prefix, start) {
        for (let step = 0; step < entries.count; ++step) {
            const index = (start + step) % entries.count;
            if (entries.get(index, "fileName").toLocaleLowerCase().startsWith(prefix))
                return index;
        }
        return -1;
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
        const chosenDir = chosenFolder();
        if (kind === "folder") {
            finish(chosenDir.toString() !== "" ? chosenDir : folder);
        } else if (kind === "save") {
            // A folder chosen in the list is gone into, the name kept, as a desktop's save picker does.
            if (chosenDir.toString() !== "") {
                go(chosenDir);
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

    // Goes to the folder that holds this one, with this one chosen: Enter goes back.
    function up() {
        go(PickerPaths.Typed(folder, ".."), folder);
    }

    // How far a notch of the wheel scrolls: about three rows.
    readonly property real wheelStep: 3 * 36

    anchors.centerIn: parent
    width: 1060
    height: 740
    scale: canvasScale
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    padding: 24
    topPadding: 18
    onClosed: base.PickerAnswered(answer)
    onChosenIndexChanged: showChosen()

    T.Overlay.modal: Rectangle {
        color: "#99000000"
    }

    background: Rectangle {
        color: picker.look.panel
        border.color: picker.look.accent
        radius: picker.look.radius
    }

    Timer {
        id: typingPause

        interval: 1000
        onTriggered: picker.lettersTyped = ""
    }

    Text {
        id: heading

        width: parent.width
        font.family: picker.look.titleFont
        font.weight: picker.look.titleWeight
        font.pixelSize: picker.look.titleSize
        font.capitalization: picker.look.titleCapitalization
        color: picker.look.titleColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    PickerButton {
        id: upButton

        objectName: "pickerUp"
        anchors.top: heading.bottom
        anchors.topMargin: 14
        width: 44
        implicitWidth: 44
        look: picker.look
        // Only a glyph shows; the text is what a screen reader says.
        text: picker.texts.pickerUp ?? ""
        enabled: PickerPaths.Shown(picker.folder) !== PickerPaths.Shown(PickerPaths.Typed(picker.folder, ".."))
        onClicked: picker.up()
        contentItem: Item {
            Glyph {
                anchors.centerIn: parent
                width: 18
                height: 18
                path: "M 8 15 L 8 2 M 2 8 L 8 2 L 14 8"
                viewBox: Qt.rect(0, 0, 16, 16)
                stroke: 2
                color: upButton.lit ? upButton.look.buttonHoverText : upButton.look.text
                opacity: upButton.enabled ? 1 : 0.4
            }
        }
    }

    KVTextBox {
        id: path

        objectName: "pickerPath"
        anchors.left: upButton.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: upButton.verticalCenter
        height: 44
        leftPadding: 12
        rightPadding: 12
        font.family: picker.look.bodyFont
        font.pixelSize: 18
        color: picker.look.text
        caretColor: picker.look.accent
        selectionColor: picker.look.chosen
        selectedTextColor: picker.look.chosenText
        onAccepted: picker.goTyped()
        onTextEdited: picker.notFound = ""
        Keys.onEscapePressed: picker.close()

        background: Rectangle {
            color: picker.look.field
            border.color: picker.notFound !== "" ? picker.look.error : path.activeFocus ? picker.look.accent
                                                                                        : picker.look.frame
            border.width: path.activeFocus ? 2 : 1
            radius: picker.look.radius
        }
    }

    PickerToggle {
        id: hidden

        objectName: "pickerHidden"
        anchors.top: upButton.bottom
        anchors.topMargin: 10
        look: picker.look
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
        font.family: picker.look.bodyFont
        font.pixelSize: 18
        color: picker.look.error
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
        anchors.topMargin: 10
        anchors.bottom: footer.top
        anchors.bottomMargin: 16
        width: parent.width
        color: picker.look.field
        radius: picker.look.radius
        border.color: list.activeFocus ? picker.look.accent : picker.look.frame
        border.width: list.activeFocus ? 2 : 1

        ListView {
            id: list

            readonly property int page: Math.max(1, Math.floor(height / 36) - 1)

            objectName: "pickerList"
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            // The list holds the keys itself: a current row would take the focus, and with it the space of a name
            // typed. The chosen row is the picker's own.
            currentIndex: -1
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
                const letter = event.text.length === 1 && event.text >= " " && event.text !== "\u007f"
                               && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier));
                if (event.key === Qt.Key_Backspace)
                    picker.up();
                else if (event.key in steps && count > 0)
                    picker.choose(Math.max(0, Math.min(count - 1, picker.chosenIndex + steps[event.key])));
                else if (letter)
                    picker.find(event.text);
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
                look: picker.look
                chosen: index === picker.chosenIndex
                onClicked: {
                    picker.choose(index);
                    list.forceActiveFocus();
                }
                onDoubleClicked: picker.activate(index)
            }

            T.ScrollBar.vertical: SlimScrollBar {
                band: 14
                trackColor: picker.look.hover
                trackThickness: 8
                thumbThickness: 8
                thumbRadius: 4
                thumbColor: picker.look.accent
                // Findable among thousands of rows.
                minimumThumb: 40
            }
        }

        // A notch of the wheel scrolls a few rows, as in the window's other lists; a touchpad scrolls as it is moved.
        MouseArea {
            anchors.fill: list
            acceptedButtons: Qt.NoButton
            onWheel: wheel => {
                const delta = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y / picker.canvasScale
                                                       : wheel.angleDelta.y / 120 * picker.wheelStep;
                const bottom = list.originY + Math.max(0, list.contentHeight - list.height);
                list.contentY = Math.max(list.originY, Math.min(bottom, list.contentY - delta));
            }
        }

        // Why the folder shows nothing, and what to do, when it can be read at all.
        Text {
            objectName: "pickerEmpty"
            anchors.centerIn: parent
            width: parent.width - 80
            visible: text !== ""
            text: entries.status === FolderListModel.Ready && entries.count === 0
                  && PickerPaths.WhyUnlisted(picker.folder) === ""
                  ? PickerPaths.WhyEmpty(picker.folder, picker.kind === "folder", picker.filterPattern,
                                         hidden.checked, hidden.text, acceptButton.text) : ""
            font.family: picker.look.bodyFont
            font.pixelSize: 19
            color: picker.look.softText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.15
        }
    }

    Item {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: buttons.height + (picker.kind === "save" ? fileName.height + 14 : 0)

        Text {
            id: fileNameLabel

            objectName: "pickerFileNameLabel"
            anchors.verticalCenter: fileName.verticalCenter
            visible: picker.kind === "save"
            text: picker.texts.pickerFileNameLabel ?? ""
            font.family: picker.look.bodyFont
            font.pixelSize: 18
            color: picker.look.text
        }

        KVTextBox {
            id: fileName

            objectName: "pickerFileName"
            anchors.left: fileNameLabel.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            height: 44
            visible: picker.kind === "save"
            leftPadding: 12
            rightPadding: 12
            font.family: picker.look.bodyFont
            font.pixelSize: 18
            color: picker.look.text
            caretColor: picker.look.accent
            selectionColor: picker.look.chosen
            selectedTextColor: picker.look.chosenText
            onAccepted: picker.accept()
            Keys.onEscapePressed: picker.close()

            background: Rectangle {
                color: picker.look.field
                border.color: fileName.activeFocus ? picker.look.accent : picker.look.frame
                border.width: fileName.activeFocus ? 2 : 1
                radius: picker.look.radius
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
            font.family: picker.look.bodyFont
            font.pixelSize: 18
            color: picker.look.softText
            elide: Text.ElideRight
        }

        Row {
            id: buttons

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 12

            PickerButton {
                id: acceptButton

                objectName: "pickerAccept"
                look: picker.look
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
                look: picker.look
                text: picker.texts.pickerCancel ?? ""
                onClicked: picker.close()
            }
        }
    }
}
