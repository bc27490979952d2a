import Velmor

// The garrison that holds a free cell.
Item {
    Node.controller: "GuildWarNPCCell"

    Rectangle {
        anchors { left: parent.left; bottom: parent.bottom; margins: 4 }
        width: Math.min(parent.width - 8, Math.max(44, garrison.implicitWidth + 10))
        clip: true
        height: 24
        radius: 12
        color: Theme.shadow
        border.color: Theme.ash

        IconValue { id: garrison; anchors.centerIn: parent; icon: "icon/army"; iconSize: 16; label.font.pixelSize: Theme.smallestText }
    }
    readonly property Item npcCount: garrison.label
}
