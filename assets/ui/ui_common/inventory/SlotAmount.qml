import Velmor

// The figure along the foot of a SlotCell.
Value {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -2 }
    horizontalAlignment: Text.AlignRight
    font.pixelSize: Theme.smallText + 2
    outlined: true
}
