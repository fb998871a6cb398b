import QtQuick
import UILibrary
import VTOKKelvane

// The legend plate under a caption: a middle piece of `middleWidth` and a cap at each side that reaches `overhang`
// beyond the item, each a picture's shape in `color`. It is taller than the controls it lies under.
Item {
    id: plate

    property color color: "white"
    property real middleWidth: width
    property real overhang: 5

    height: 63

    Picture {
        x: (plate.width - width) / 2
        width: plate.middleWidth
        height: 63
        stretch: Picture.UniformToFill
        tint: plate.color
        source: ThemeOK.texture("menulegend_middle.png")
    }

    Picture {
        x: -plate.overhang
        width: 8
        height: 62
        stretch: Picture.UniformToFill
        tint: plate.color
        source: ThemeOK.texture("menulegend_left.png")
    }

    Picture {
        x: plate.width - 8 + plate.overhang
        width: 8
        height: 62
        stretch: Picture.UniformToFill
        tint: plate.color
        source: ThemeOK.texture("menulegend_right.png")
    }
}
