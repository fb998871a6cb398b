import QtQuick
import UILibrary
import VT2Kelvane

// The loading symbol in light beige over its black shadow, both turning twice a second while shown.
Item {
    Place.h: Place.Left
    Place.v: Place.Top
    width: 70
    height: 70

    Repeater {
        model: [{top: 5, colour: "black"}, {top: 0, colour: "#B3A889"}]

        Picture {
            required property var modelData

            Place.margin: [0, modelData.top, 0, 0]
            width: 55
            height: 56
            stretch: Picture.Fill
            tint: modelData.colour
            source: Theme2.loading + "loading_symbol.png"

            KeyFrames on rotation {
                duration: 500
                loops: KeyFrames.Infinite
                from: 0
                to: 360
            }
        }
    }
}
