import Velmor

// One cell of the war map: what stands on it and the marks that officers and items set. Its ground, tint and border
// are the map's field, drawn under all the cells at once.
Item {
    id: cell

    // 0 nobody's, 1 the viewer's side, 2 the other side.
    property int holder: 0
    property real pulse: 0

    Node.controller: "GuildWarMapCell"
    width: 78
    height: 78

    // Each part below is made the first time the cell shows it: most cells never show most of them.
    Template { id: specialImage; Picture { anchors.centerIn: parent; size: 54 } }
    Template { id: occupiedCell; GuildWarOccupiedCell { anchors.fill: parent } }
    Template { id: npcCell; GuildWarNPCCell {} }
    Template { id: bossCell; GuildWarBossCell { anchors.fill: parent } }

    Template { id: orderMark; Picture { x: cell.width - width - 2; y: 2; size: 28 } }
    Template {
        id: targetRing

        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            color: "transparent"
            radius: 6
            border.color: Theme.caution
            border.width: 3 + 2 * cell.pulse
            opacity: 0.55 + 0.45 * cell.pulse
        }
    }
}
