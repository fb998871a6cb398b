import QtQuick
import StyleBase
import UILibrary

// A button that shows one glyph. `kind` picks its row of the table.
ButtonBase {
    id: button

    required property string kind
    readonly property var look: ({
        EditBtn: {glyph: Glyphs.pencil, color: "black", tip: "Edit", delay: 100, size: 18, h: Place.Right},
        EditBtnWhite: {glyph: Glyphs.pencil},
        SwapBtn: {glyph: Glyphs.swap, color: "black", tip: "Change local / global type of the box", gap: 20, hidden: true},
        EditExecArrayBtn: {glyph: Glyphs.layers, tip: "Toggle array for the item"},
        EditExecAddBtn: {glyph: Glyphs.plus, tip: "Add item to the array"},
        EditExecRemoveBtn: {glyph: Glyphs.bin, tip: "Remove item from the array"},
        EditExecGetDataBtn: {glyph: Glyphs.box, tip: "Get data from box"},
        DelBtn: {glyph: Glyphs.bin, color: "black", tip: "Delete", gap: 20},
        DelBtnWhite: {glyph: Glyphs.bin},
        DuplBtnWhite: {glyph: Glyphs.duplicate, tip: "Duplicate"},
        CloseBtnWhite: {glyph: Glyphs.cross, color: "#CCCCCC", tip: "Close", size: 35, h: Place.Right, lights: true},
        MaxBtnWhite: {glyph: Glyphs.windows, color: "#CCCCCC", tip: "Maximize / restore"},
        MinBtnWhite: {glyph: Glyphs.bar, color: "#CCCCCC", tip: "Minimize", box: {v: Place.Bottom, width: 15, height: 12}},
        SettBtnWhite: {glyph: Glyphs.gear, color: "#CCCCCC", tip: "Settings", box: {width: 17, height: 17}}
    })[kind]

    Place.at: ({h: look.h, width: look.size, height: look.size, margin: [0, 0, look.gap ?? 0, 0]})
    implicitWidth: glyph.width
    implicitHeight: glyph.height
    visible: !look.hidden

    Glyph {
        id: glyph

        Place.at: button.look.box ?? {width: 15, height: 15}
        path: button.look.glyph
        color: button.look.lights && (button.hovered || button.down) ? Theme.accent : button.look.color ?? "white"
    }

    ToolTip {
        visible: button.hovered && text !== ""
        text: button.look.tip ?? ""
        delay: button.look.delay ?? 400
    }
}
