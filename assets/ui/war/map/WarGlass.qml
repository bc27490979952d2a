import Velmor

// A dark pane over the battlefield.
Rectangle {
    color: Theme.glass
    radius: Theme.radius
    border.color: Theme.rim
    border.width: 1
}
