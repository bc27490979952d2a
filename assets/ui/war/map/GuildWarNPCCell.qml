import Velmor

// The garrison that holds a free cell: a small pill at the cell's bottom left. Plain items placed by hand, since a map
// shows dozens of them at once.
Rectangle {
    readonly property real content: army.width + Theme.smallGap + npcCount.implicitWidth

    anchors { left: parent.left; bottom: parent.bottom; margins: 4 }
    width: Math.min(parent.width - 8, Math.max(44, Math.ceil(content) + 10))
    height: 24
    radius: 12
    color: Theme.shadow
    border.color: Theme.ash

    // Whole pixels, as a layout would place them, so that the figure is drawn sharp.
    Picture { id: army; x: Math.round((parent.width - Math.ceil(parent.content)) / 2); anchors.verticalCenter: parent.verticalCenter; size: 16; sprite: "icon/army" }
    Value {
        id: npcCount
        x: army.x + army.width + Theme.smallGap
        width: Math.min(implicitWidth, parent.width - x - 5)
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        mayElide: true
        font.pixelSize: Theme.smallestText
    }
}
