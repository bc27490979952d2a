import Velmor

// One of the eight ways the figure may go, one cell out from it.
Picture {
    property int dx: 0
    property int dy: 0

    x: (parent.width - width) / 2 + dx * 62
    y: (parent.height - height) / 2 + dy * 62
    size: 28
    sprite: "icon/arrow-up"
    rotation: Math.atan2(dx, -dy) * 180 / Math.PI
}
