import Velmor

// Names a value, or adds a remark.
Label {
    color: Theme.muted
    font.pixelSize: Theme.smallText
}
