import Velmor

// Covers its parent and keeps the picture's proportions.
Picture {
    anchors.fill: parent
    scaling: Picture.Cover
}
