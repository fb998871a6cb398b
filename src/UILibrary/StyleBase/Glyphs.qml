pragma Singleton
import QtQuick

// Filled outlines for a Glyph.
QtObject {
    readonly property string pencil: "M0 16l1-5 8-8 4 4-8 8zM10 2l2-2 4 4-2 2z"
    readonly property string swap: "M0 7a8 8 0 0 1 14-4l2-2v6h-6l2-2a5 5 0 0 0-9 2zM16 9a8 8 0 0 1-14 4l-2 2v-6h6l-2 2a5 5 0 0 0 9-2z"
    readonly property string layers: "M8 0l8 4-8 4-8-4zM0 8l2-1 6 3 6-3 2 1-8 4zM0 12l2-1 6 3 6-3 2 1-8 4z"
    readonly property string plus: "M6 1a1 1 0 0 1 2 0v5h5a1 1 0 0 1 0 2h-5v5a1 1 0 0 1-2 0v-5h-5a1 1 0 0 1 0-2h5z"
    readonly property string bin: "M0 1h4l1-1h4l1 1h4v2h-14zM1 4h12l-1 12h-10z"
    readonly property string box: "M2 0h5v4h-7zM8 0h5l2 4h-7zM0 5h15v9h-15z"
    readonly property string duplicate: "M7 0h7q2 0 2 2v7q0 2-2 2h-7q-2 0-2-2v-7q0-2 2-2zM2 5h2v5q0 2 2 2h5v2q0 2-2 2h-7q-2 0-2-2v-7q0-2 2-2z"
    readonly property string cross: "M1 3a1.4 1.4 0 0 1 2-2l6 6 6-6a1.4 1.4 0 0 1 2 2l-6 6 6 6a1.4 1.4 0 0 1-2 2l-6-6-6 6a1.4 1.4 0 0 1-2-2l6-6z"
    readonly property string windows: "M0 4h12v12h-12zM1.5 5.5h9v9h-9zM4 0h12v12h-3v-1.5h1.5v-9h-9v1.5h-1.5z"
    readonly property string bar: "M0 456C0 442.7 10.75 432 24 432H488C501.3 432 512 442.7 512 456C512 469.3 501.3 480 488 480H24C10.75 480 0 469.3 0 456z"
    readonly property string gear: "M8 0h4l1 3 1.5 1 3-.7 2 3.4-2 2.3v2l2 2.3-2 3.4-3-.7-1.5 1-1 3h-4l-1-3-1.5-1-3 .7-2-3.4 2-2.3v-2l-2-2.3 2-3.4 3 .7 1.5-1zM4 10a6 6 0 0 0 12 0a6 6 0 0 0-12 0zM6.5 10a3.5 3.5 0 0 0 7 0a3.5 3.5 0 0 0-7 0zM8 10a2 2 0 0 0 4 0a2 2 0 0 0-4 0z"
    readonly property string cloud: "M5 15a4.6 4.6 0 0 1-.8-9.1a6.2 6.2 0 0 1 11.9-1a5.1 5.1 0 0 1 .4 10.1z"
    readonly property string up: "M1 8q-2 0-.6-1.6l4.6-5.8q1-1.2 2 0l4.6 5.8q1.4 1.6-.6 1.6z"
    readonly property string down: "M1 0q-2 0-.6 1.6l4.6 5.8q1 1.2 2 0l4.6-5.8q1.4-1.6-.6-1.6z"
}
