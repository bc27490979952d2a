import Velmor

// The garrison that holds a free cell: a small pill at the cell's bottom left. A plain row, since a map shows dozens
// of them at once.
Rectangle {
    Node.controller: "GuildWarNPCCell"
    anchors { left: parent.left; bottom: parent.bottom; margins: 4 }
    width: Math.min(parent.width - 8, Math.max(44, Math.ceil(garrison.implicitWidth) + 10))
    clip: true
    height: 24
    radius: 12
    color: Theme.shadow
    border.color: Theme.ash

    Row {
        id: garrison
        // Whole pixels, as a layout would place it, so that the figure is drawn sharp.
        x: Math.round((parent.width - Math.ceil(width)) / 2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.smallGap

        Picture { anchors.verticalCenter: parent.verticalCenter; size: 16; sprite: "icon/army" }
        Value { id: npcCount; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.smallestText }
    }
}
