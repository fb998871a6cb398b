import QtQuick
import QtQuick.Templates as T

// What every button shares; a theme adds the look.
T.AbstractButton {
    // Tells a shared handler which button this is.
    property string tag

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: enabled
    focusPolicy: Qt.NoFocus

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
