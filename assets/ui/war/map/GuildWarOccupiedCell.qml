import Velmor

// A held cell: the holder's colour and, while forces stand on it, its flag and their number.
Item {
    Node.controller: "GuildWarOccupiedCell"

    Picture { id: cellColor; anchors.fill: parent; anchors.margins: 6; scaling: Picture.Stretch; opacity: 0.35 }
    Picture { id: cellFlag; x: 6; y: 4; size: 34 }
    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        width: Math.min(parent.width - 8, Math.max(28, numOccupied.implicitWidth + 10))
        height: 24
        radius: 12
        color: Theme.shadow
        border.color: Theme.rim

        Value { id: numOccupied; anchors { fill: parent; leftMargin: 5; rightMargin: 5 } horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; mayElide: true; font.pixelSize: Theme.smallestText; outlined: true }
    }
}
