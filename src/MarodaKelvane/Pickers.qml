import QtQuick
import QtQuick.Dialogs
import MarodaKelvane

// The file and folder pickers, which a window makes only when it first needs one: the dialogs module is slow to load.
QtObject {
    required property KelvaneWindowBase base

    // A picker that goes leaves the keyboard to the window's root, where no key of the window is heard.
    signal closed

    function open(kind, title, filterName, filterPattern, startFolder, suggestedName, acceptText) {
        const picker = kind === "folder" ? folderPicker : filePicker;
        picker.title = title;
        picker.acceptLabel = acceptText;
        if (kind === "folder") {
            if (startFolder.toString() !== "")
                folderPicker.currentFolder = startFolder;
        } else {
            filePicker.fileMode = kind === "save" ? FileDialog.SaveFile : FileDialog.OpenFile;
            filePicker.nameFilters = filterPattern !== "" ? [filterName + " (" + filterPattern + ")"] : [];
            if (startFolder.toString() !== "")
                filePicker.currentFolder = startFolder;
            if (suggestedName !== "")
                filePicker.selectedFile = filePicker.currentFolder + "/" + suggestedName;
        }
        picker.open();
    }

    readonly property FileDialog filePicker: FileDialog {
        onAccepted: {
            closed();
            base.PickerAnswered(selectedFile);
        }
        onRejected: {
            closed();
            base.PickerAnswered("");
        }
    }

    readonly property FolderDialog folderPicker: FolderDialog {
        // A folder without sub-folders selects none, which left "Open" disabled in it: the folder shown is then the
        // one chosen.
        onCurrentFolderChanged: selectedFolder = currentFolder
        onAccepted: {
            closed();
            base.PickerAnswered(selectedFolder);
        }
        onRejected: {
            closed();
            base.PickerAnswered("");
        }
    }
}
