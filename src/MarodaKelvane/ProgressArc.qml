import QtQuick
import QtQuick.Shapes

// The loading dialog's arc: `percent` of a circle of `radius`, clockwise from the top.
Shape {
    id: arc

    property real percent
    property real radius: 60
    property color color: "white"
    property real thickness: 6

    readonly property real angle: percent / 100 * 359.999 * Math.PI / 180

    width: radius * 2
    height: radius * 2

    ShapePath {
        strokeColor: arc.color
        strokeWidth: arc.thickness
        fillColor: "transparent"
        capStyle: ShapePath.FlatCap
        startX: arc.radius
        startY: 0

        PathArc {
            x: arc.radius * Math.sin(arc.angle) + arc.radius
            y: arc.radius - arc.radius * Math.cos(arc.angle)
            radiusX: arc.radius
            radiusY: arc.radius
            useLargeArc: arc.angle > Math.PI
            direction: PathArc.Clockwise
        }
    }
}
