import QtQuick
import UILibrary
import VT4Kelvane

// A hand drum that rocks on its handle while the weight on its string swings round it, and two beads that slide
// over its skin. Every cycle is 0.8 s; the second bead starts 0.6 s late.
Item {
    width: 90
    height: 90

    Picture {
        objectName: "btnimage1"
        anchors.centerIn: parent
        width: 45
        height: 90
        source: Theme4.loading + "tx_drum.png"
        transform: Rotation {
            origin.x: 22.5
            origin.y: 72
            KeyFrames on angle {
                duration: 400
                loops: KeyFrames.Infinite
                alternate: true
                easing: KeyFrames.SineInOut
                from: -8
                to: 8
            }
        }
    }

    Picture {
        id: string

        objectName: "btnimage2"
        // The margin of each moment shifts the picture sideways by half its difference.
        property real shift

        x: (parent.width - width) / 2 + shift
        anchors.verticalCenter: parent.verticalCenter
        width: 12.5
        height: 50
        source: Theme4.loading + "tx_drum_string.png"
        transform: [
            Rotation {
                origin.x: 6.25
                origin.y: 10
                KeyFrames on angle {
                    duration: 800
                    loops: KeyFrames.Infinite
                    frames: ({0: 85, 25: 95, 50: 0, 75: -90, 100: -100})
                }
            },
            Translate {
                KeyFrames on x {
                    duration: 800
                    loops: KeyFrames.Infinite
                    frames: ({0: -30, 25: -15, 50: 5, 75: 12, 100: 5})
                }

                KeyFrames on y {
                    duration: 800
                    loops: KeyFrames.Infinite
                    frames: ({0: 0, 25: -3, 50: -3, 75: -3, 100: -5})
                }
            },
            Scale {
                origin.x: 6.25
                origin.y: 10

                KeyFrames on xScale {
                    duration: 800
                    loops: KeyFrames.Infinite
                    frames: ({0: 0, 25: 1, 75: 1, 100: 0})
                }
            }
        ]

        KeyFrames on shift {
            duration: 800
            loops: KeyFrames.Infinite
            frames: ({0: -20, 25: 0, 50: 0, 75: -2.5, 100: 5})
        }
    }

    Bead {
        objectName: "btnimage3"

        KeyFrames on ax {
            duration: 800
            loops: KeyFrames.Infinite
            frames: ({0: -24, 25: -1, 50: 21, 50.125: -10, 75: -1, 100: 7})
        }

        KeyFrames on ay {
            duration: 800
            loops: KeyFrames.Infinite
            frames: ({0: -15, 25: -15, 50: -15, 50.125: -18, 75: -16, 100: -18})
        }
    }

    Bead {
        objectName: "btnimage4"
        // Unseen until its first run, 0.6 s late.
        opacity: shown

        KeyFrames on ax {
            delay: 600
            duration: 800
            loops: KeyFrames.Infinite
            frames: ({0: -17, 25: -6, 50: 14, 100: -17})
        }

        KeyFrames on ay {
            delay: 600
            duration: 800
            loops: KeyFrames.Infinite
            frames: ({0: -17, 15: -15, 50: -18, 100: -18})
        }

        KeyFrames on shown {
            delay: 600
            duration: 800
            loops: KeyFrames.Infinite
            frames: ({0: 0, 1.25: 1, 50: 1, 50.125: 0, 100: 0})
        }
    }

    // A small black dot, (ax, ay) away from the middle of the picture.
    component Bead: Rectangle {
        property real ax
        property real ay
        property real shown

        x: (parent.width - width) / 2 + ax
        y: (parent.height - height) / 2 + ay
        width: 4
        height: 4
        radius: 2
        color: "black"
    }
}
