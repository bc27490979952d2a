import Velmor

// A pale, even ground, on which any shade drawn over it shows.
Rectangle {
    anchors.fill: parent
    color: "#F0F0F0"
}
