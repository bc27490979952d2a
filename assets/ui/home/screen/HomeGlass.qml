import Velmor

// The surface of whatever floats over the map.
Rectangle {
    readonly property bool framed: true

    radius: Theme.radius
    color: Theme.glass
    border.color: Theme.rim
}
