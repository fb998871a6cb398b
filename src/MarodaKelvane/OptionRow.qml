import QtQuick
import MarodaKelvane

// One option selector of an OptionList, with its data: the option, its selected value and how many of its values
// have a mark.
Item {
    id: row

    required property int index
    required property string optionName
    required property string valueName
    required property int markCount
    required property int selected
    readonly property var list: ListView.view

    function previous() {
        list.step(index, 2);
    }

    function next() {
        list.step(index, 1);
    }
}
