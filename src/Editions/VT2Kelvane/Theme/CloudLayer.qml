import QtQuick
import VT2Kelvane

// Clouds repeated in tiles of a given rectangle from the top left, in the way a tiled brush repeats them. `rise`
// moves them up by as much, for a layer that drifts. The tiles are decoded only once the layer shows, and off the UI
// thread: most layers stay hidden behind dialogs that may never open.
Item {
    property rect tile: Qt.rect(0, 0, width, height)
    property real rise

    clip: true

    Image {
        x: parent.tile.x - parent.tile.width * Math.ceil(parent.tile.x / parent.tile.width)
        y: parent.tile.y - parent.tile.height * Math.ceil(parent.tile.y / parent.tile.height) - parent.rise
        width: parent.width - x + parent.tile.width
        height: parent.height - y + parent.tile.height + parent.rise
        fillMode: Image.Tile
        sourceSize.width: parent.tile.width
        sourceSize.height: parent.tile.height
        asynchronous: true
        source: visible ? Theme2.clouds : ""
    }
}
