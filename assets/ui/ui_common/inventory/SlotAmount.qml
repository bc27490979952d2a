import Velmor

// The figure in the lower right corner of a SlotCell, on a plate that keeps it readable over any picture.
Value {
    anchors { right: parent.right; bottom: parent.bottom; margins: -3 }
    width: Math.min(implicitWidth, parent.width + 6)
    leftPadding: 4
    rightPadding: 4
    font.pixelSize: Theme.smallText

    Rectangle { z: -1; anchors.fill: parent; visible: parent.text !== ""; radius: Theme.radius - 2; color: Theme.glass }
}
