import QtQuick
import MarodaKelvane

// The option selectors of the selected package. The edition gives their look: its delegate is an OptionRow.
ListView {
    required property KelvaneWindowBase base

    // A step through the values of the option in row `index`: 1 for the next value, 2 for the one before.
    function step(index, direction) {
        base.SelectButton_Click(index, direction);
    }

    model: base.mainClass ? base.mainClass.optionRows : null
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // What holds the rows bears the name by which the window base knows it.
    Component.onCompleted: contentItem.objectName = "internalOptionsList"
}
