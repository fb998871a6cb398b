import QtQuick
import UILibrary

// Shows `spaceText` as spaced capitals or `capitalText` in title case, whichever is set.
TextBlock {
    property var spaceText: ""
    property var capitalText: ""

    text: spaceText !== "" ? Casing.SpacedCapitals(spaceText) : Casing.TitleCase(capitalText)
}
