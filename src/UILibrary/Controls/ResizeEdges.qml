import QtQuick

// Lets a window without the system's frame be resized from its edges and corners.
Item {
    id: edges

    property int grip: 6

    anchors.fill: parent
    z: 1000

    component Edge: MouseArea {
        required property int side

        onPressed: Window.window.startSystemResize(side)
    }

    Edge {
        side: Qt.LeftEdge
        width: edges.grip
        height: parent.height
        cursorShape: Qt.SizeHorCursor
    }

    Edge {
        side: Qt.RightEdge
        x: parent.width - width
        width: edges.grip
        height: parent.height
        cursorShape: Qt.SizeHorCursor
    }

    Edge {
        side: Qt.TopEdge
        width: parent.width
        height: edges.grip
        cursorShape: Qt.SizeVerCursor
    }

    Edge {
        side: Qt.BottomEdge
        y: parent.height - height
        width: parent.width
        height: edges.grip
        cursorShape: Qt.SizeVerCursor
    }

    Edge {
        side: Qt.TopEdge | Qt.LeftEdge
        width: edges.grip * 2
        height: edges.grip * 2
        cursorShape: Qt.SizeFDiagCursor
    }

    Edge {
        side: Qt.TopEdge | Qt.RightEdge
        x: parent.width - width
        width: edges.grip * 2
        height: edges.grip * 2
        cursorShape: Qt.SizeBDiagCursor
    }

    Edge {
        side: Qt.BottomEdge | Qt.LeftEdge
        y: parent.height - height
        width: edges.grip * 2
        height: edges.grip * 2
        cursorShape: Qt.SizeBDiagCursor
    }

    Edge {
        side: Qt.BottomEdge | Qt.RightEdge
        x: parent.width - width
        y: parent.height - height
        width: edges.grip * 2
        height: edges.grip * 2
        cursorShape: Qt.SizeFDiagCursor
    }
}
