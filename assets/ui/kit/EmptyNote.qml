import Velmor

// Stands in the middle of an area that has nothing to show, and says why.
Paragraph {
    anchors.centerIn: parent
    width: parent.width - 4 * Theme.padding
    color: Theme.muted
    font.italic: true
    horizontalAlignment: Text.AlignHCenter
}
