import Velmor

// One skill of the change grid, framed while the spin stands on it.
Tile {
    property bool selected: false

    Node.controller: "HeroSkillTile"
    size: 64
    accent: selected ? Theme.goldLight : Theme.rim

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        visible: parent.selected
        color: "transparent"
        radius: Theme.radius + 3
        border.color: Theme.goldLight
        border.width: 4
    }
}
