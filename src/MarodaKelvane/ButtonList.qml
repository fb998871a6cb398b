import QtQuick
import UILibrary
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
    // Why the list shows nothing, and what to do. The edition sets the line's font and colour.
    property string emptyText
    property alias emptyLine: emptyLine
    /// The still scene of an edition whose rows' looks move under the pointer: while they do in the falling snow, the
    /// row is drawn live above the scene's picture (see LivePart), and they step in the snow's frames, `pace`.
    property StillScene scene
    readonly property Pace pace: scene?.snow.pace ?? null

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

    // With no rows there is nothing to scroll, so the line keeps its place in the list's content.
    Text {
        id: emptyLine

        objectName: list.objectName + "Empty"
        x: 30
        y: 60
        width: list.width - 60
        visible: list.count === 0 && list.emptyText !== ""
        text: list.emptyText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: "Nunito"
        font.pixelSize: 20
        color: "#D3D3D3"
    }
}
