import Velmor

// Keeps taps from whatever lies beneath.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
