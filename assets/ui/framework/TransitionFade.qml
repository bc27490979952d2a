import Velmor

// The cover of a fade, above everything else. The transition sets its colour and opacity.
Rectangle {
    anchors.fill: parent
    z: 100
    opacity: 0

    Blocker {}
}
