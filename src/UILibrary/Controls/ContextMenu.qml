import QtQuick
import QtQuick.Templates as T
import UILibrary

// The look of every pop-up menu, whatever the window's theme.
T.Menu {
    id: menu

    implicitWidth: Math.max(...Array.from(contentChildren, item => item.implicitWidth), 0) + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: 3
    margins: 0

    delegate: ContextMenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        currentIndex: menu.currentIndex
        interactive: false
    }

    background: Rectangle {
        color: "#1B1B1B"
        radius: 5
        border.color: "#F28C28"
    }
}
