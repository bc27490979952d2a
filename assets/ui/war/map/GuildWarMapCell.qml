import Velmor

// One cell of the war map: the ground, what stands on it, whose it is, and the marks that officers and items set.
Item {
    id: cell

    // 0 nobody's, 1 the viewer's side, 2 the other side.
    property int holder: 0
    property real pulse: 0
    readonly property color holderColor: holder === 1 ? Theme.azure : holder === 2 ? Theme.vermilion : "transparent"

    Node.controller: "GuildWarMapCell"
    width: 78
    height: 78

    Picture { id: terrainImage; anchors.fill: parent; scaling: Picture.Cover }
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(cell.holderColor.r, cell.holderColor.g, cell.holderColor.b, cell.holder === 0 ? 0 : 0.42)
        border.color: cell.holder === 0 ? Qt.rgba(0, 0, 0, 0.35) : Qt.lighter(cell.holderColor, 1.3)
        border.width: cell.holder === 0 ? 1 : 2
        Behavior on color { ColorAnimation { duration: 450 } }
    }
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
