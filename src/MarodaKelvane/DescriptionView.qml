import QtQuick
import QtQuick.Templates as T
import UILibrary
import MarodaKelvane

// The description that the controller has rendered, with its links, its pictures and the edition's scroll bar.
Item {
    id: pane

    required property KelvaneWindowBase base
    readonly property DescriptionPane description: base.mainClass ? base.mainClass.description : null
    readonly property var texts: base.texts
    property alias font: view.font
    property alias textColor: view.textColor
    // The edition's scroll bar, which follows the text and scrolls it; placed by the edition.
    property T.ScrollBar scrollBar

    HtmlView {
        id: view

        objectName: "html"
        anchors.fill: parent
        html: pane.description ? pane.description.html : ""
        pictureFolder: pane.description ? pane.description.pictureFolder : ""
        pictureMissingText: pane.texts.pictureMissing ?? ""
        pictureUnreadableText: pane.texts.pictureUnreadable ?? ""
        onLinkClicked: (href, isHeaderPicture) => pane.base.packageDescription_LinkClick(href, isHeaderPicture)
    }

    Binding {
        target: pane.scrollBar
        property: "size"
        value: view.contentHeight > view.height ? view.height / view.contentHeight : 1
        when: pane.scrollBar !== null
    }

    Binding {
        target: pane.scrollBar
        property: "position"
        value: view.contentHeight > 0 ? view.contentY / view.contentHeight : 0
        when: pane.scrollBar !== null
    }

    Connections {
        function onPositionChanged() {
            const y = pane.scrollBar.position * view.contentHeight;
            if (Math.abs(y - view.contentY) > 0.5)
                view.contentY = y;
        }

        target: pane.scrollBar
    }
}
