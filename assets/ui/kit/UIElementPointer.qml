import Velmor

// Tells its layout when the pointer enters and leaves the parent, and takes no taps.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.NoButton
    hoverEnabled: true
}
