import QtQuick
import UILibrary
import VT5Kelvane

// A large choice of the editor chooser: grey title text that grows and turns amber under the pointer, over a selector
// that unfolds behind it and pulses.
ButtonBase {
    id: button

    // How much the text has grown under the pointer.
    property real grown

    Place.h: Place.Center
    Place.v: Place.Top
    width: 350
    height: 70

    KeyFrames on grown {
        when: button.hovered
        duration: 150
        hold: true
        to: 5
    }

    background: Loader {
        active: button.hovered

        // The selector pulses once it has unfolded.
        KeyFrames on opacity {
            when: button.hovered
            delay: 500
            duration: 1000
            loops: KeyFrames.Infinite
            alternate: true
            from: 1
            to: 0.5
        }

        sourceComponent: Picture {
            objectName: "btnimage"
            stretch: Picture.Fill
            source: Theme5.texture("tx_mainmenu_selector_3.png")
            transform: Scale {
                origin.x: button.width / 2
                origin.y: button.height / 2

                KeyFrames on xScale {
                    duration: 130
                    hold: true
                    from: 0.5
                    to: 1
                }

                KeyFrames on yScale {
                    duration: 130
                    hold: true
                    from: 0.8
                    to: 1
                }
            }

            KeyFrames on opacity {
                duration: 150
                hold: true
                from: 0
                to: 1
            }
        }
    }

    contentItem: Item {
        TextBlock {
            objectName: "btntext"
            Place.h: Place.Center
            Place.v: Place.Center
            Place.margin: [0, 5, 0, 0]
            text: button.text
            font.family: "VTZ Title"
            font.pixelSize: 20 + button.grown
            color: button.hovered ? Theme5.mainColor : "#808080"
        }
    }
}
