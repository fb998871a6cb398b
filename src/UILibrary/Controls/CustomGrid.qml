import QtQuick

// Carries two colours, so that one state rule recolours all the parts inside it.
Item {
    property color controlMainColor: "white"
    property color controlSecColor: "white"
}
