import QtQuick
import QtQuick.Shapes
import Letterfield

// For what a Rectangle cannot do: a radius and an offset per corner, and a shadow that reaches further on some sides.
//   RoundedPolygon { width: 300; height: 80; radii: [1, 0.2, 1, 0.2]; colorOne: Style.blue; colorTwo: Style.video }
Shape {
    id: polygon

    // Per corner, clockwise from the top left: the radius as a fraction of the smaller half side, and a shift with y up.
    property var radii: [0.5, 0.5, 0.5, 0.5]
    property var offsets: [{}, {}, {}, {}]
    property int cornerVertexCount: 8
    property bool horizontalGradient: false
    property color colorOne: Style.white
    property color colorTwo: colorOne
    property color colorMiddle: Qt.tint(colorOne, Style.fade(colorTwo, 0.5))
    // `left`, `right`, `top` and `bottom`, as fractions of the half width or half height.
    property var shadowSize: ({})
    property color shadowColor: Style.shadow
    // Where the dense part of the shadow ends, and how much of its alpha the rest has.
    property real shadowRatio: 0.3
    property real shadowRatioAlpha: 0.2

    // The script turns the form into points around the centre.
    readonly property var form: ({ width, height, radii, offsets, cornerVertexCount, shadowSize, shadowRatio })
    property var outline: []
    property var shadowRings: [[], []]

    function place(points) {
        return points.map(point => Qt.point(width / 2 + point.x, height / 2 - point.y))
    }

    Scene.script: "PolygonRoundCorner"
    antialiasing: true

    ShapePath {
        strokeColor: "transparent"
        fillColor: Style.fade(polygon.shadowColor, polygon.shadowColor.a * polygon.shadowRatioAlpha)

        PathPolyline { path: polygon.place(polygon.shadowRings[0]) }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: polygon.shadowColor

        PathPolyline { path: polygon.place(polygon.shadowRings[1]) }
    }
    ShapePath {
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x2: polygon.horizontalGradient ? polygon.width : 0
            y2: polygon.horizontalGradient ? 0 : polygon.height

            GradientStop { position: 0; color: polygon.colorOne }
            GradientStop { position: 0.5; color: polygon.colorMiddle }
            GradientStop { position: 1; color: polygon.colorTwo }
        }

        PathPolyline { path: polygon.place(polygon.outline) }
    }
}
