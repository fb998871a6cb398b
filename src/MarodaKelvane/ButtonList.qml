import QtQuick
import MarodaKelvane

// A list of ListButton rows that sends its rows' clicks and hovers to the window base's handlers for its kind of list.
// The edition gives the rows their look: its delegate is a ListRow.
ListView {
    id: list

    enum Kind {
        Packages,
        Languages,
        Profiles,
        HelpPages,
        Saves
    }

    required property KelvaneWindowBase base
    property int kind: ButtonList.Packages
    // The ID of the row that the next command acts on, which its row marks.
    property string currentID

    function rowClicked(tag) {
        switch (kind) {
        case ButtonList.Packages:
            return base.Button_Click(tag);
        case ButtonList.Languages:
            return base.Button_fric_langs_Click(tag);
        case ButtonList.Profiles:
            return base.Button_fric_settings_Click(tag);
        case ButtonList.Saves:
            return base.sButton_Click(tag);
        }
    }

    function rowEntered(tag) {
        switch (kind) {
        case ButtonList.Packages:
            return base.Button_MouseEnter(tag);
        case ButtonList.Languages:
            return base.fric_langs_Button_MouseEnter(tag);
        case ButtonList.Profiles:
            return base.fric_Button_MouseEnter(tag);
        case ButtonList.HelpPages:
            return base.wButton_MouseEnter(tag);
        case ButtonList.Saves:
            return base.sButton_MouseEnter(tag);
        }
    }

    // A second press of another than the left button, which the row's own click does not take.
    function rowPressedTwice(tag) {
        if (kind === ButtonList.Packages)
            base.Button_MouseDoubleClick(tag, 2);
    }

    spacing: 5
    // The gap stands below the last row as well.
    bottomMargin: 5
    clip: true
    boundsBehavior: Flickable.StopAtBounds
}
