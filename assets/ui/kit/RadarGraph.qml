import QtQuick.Shapes
import Velmor

// A polygon over a web. `values` run from 0 to 1, clockwise from the left; the width gives the scale.
Shape {
    id: graph

    property int axes: 6
    property var values: []
    property color color: Theme.gold

    function outline(reachOf) {
        const points = []
        for (let i = 0; i <= axes; ++i) {
            const reach = width / 2 * Math.max(0, Math.min(1, reachOf(i % axes) || 0))
            const angle = 2 * Math.PI * i / axes
            points.push(Qt.point(width / 2 - reach * Math.cos(angle), height / 2 - reach * Math.sin(angle)))
        }
        return points
    }

    implicitWidth: 160
    implicitHeight: 160
    antialiasing: true

    ShapePath { strokeColor: Theme.rim; fillColor: Theme.well; PathPolyline { path: graph.outline(() => 1) } }
    ShapePath { strokeColor: Theme.wellRim; fillColor: "transparent"; PathPolyline { path: graph.outline(() => 0.5) } }
    ShapePath {
        strokeColor: graph.color
        strokeWidth: 2
        fillColor: Qt.alpha(graph.color, 0.45)
        PathPolyline { path: graph.outline(axis => graph.values[axis]) }
    }
}
