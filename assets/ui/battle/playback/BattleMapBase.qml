import Velmor

// Abstract: a battle map, "Battles/<id>". Its six camps stand in the order of the defender's bases; a variant gives
// their places, as shares of the field, their kinds and the colour of the ground.
Item {
    id: map

    property var spots: [Qt.point(0.15, 0.5), Qt.point(0.3, 0.3), Qt.point(0.45, 0.65), Qt.point(0.6, 0.35), Qt.point(0.72, 0.7), Qt.point(0.87, 0.45)]
    property var types: [0, 1, 2, 3, 4, 5]
    property color ground: "#3B4A2A"
    property color road: "#8C7A52"
    property list<Item> listCamps: [camp0, camp1, camp2, camp3, camp4, camp5]

    Node.controller: "BattleMap"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: 2 * Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(map.ground, 1.2) }
            GradientStop { position: 0.5; color: Qt.lighter(map.ground, 1.35) }
            GradientStop { position: 1; color: Qt.darker(map.ground, 1.4) }
        }
        border.color: Theme.wellRim
        border.width: 2
    }
    // The road the attacker takes, from camp to camp.
    Repeater {
        model: 5
        Rectangle {
            required property int index
            readonly property point from: Qt.point(map.spots[index].x * map.width, map.spots[index].y * map.height)
            readonly property point to: Qt.point(map.spots[index + 1].x * map.width, map.spots[index + 1].y * map.height)
            x: from.x
            y: from.y - height / 2
            width: Math.hypot(to.x - from.x, to.y - from.y)
            height: 10
            radius: 5
            color: map.road
            opacity: 0.55
            visible: map.listCamps[index + 1].visible
            transformOrigin: Item.Left
            rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
        }
    }
    BattleCamp { id: camp0; number: 1; campType: map.types[0]; x: map.spots[0].x * map.width - width / 2; y: map.spots[0].y * map.height - height / 2 }
    BattleCamp { id: camp1; number: 2; campType: map.types[1]; x: map.spots[1].x * map.width - width / 2; y: map.spots[1].y * map.height - height / 2 }
    BattleCamp { id: camp2; number: 3; campType: map.types[2]; x: map.spots[2].x * map.width - width / 2; y: map.spots[2].y * map.height - height / 2 }
    BattleCamp { id: camp3; number: 4; campType: map.types[3]; x: map.spots[3].x * map.width - width / 2; y: map.spots[3].y * map.height - height / 2 }
    BattleCamp { id: camp4; number: 5; campType: map.types[4]; x: map.spots[4].x * map.width - width / 2; y: map.spots[4].y * map.height - height / 2 }
    BattleCamp { id: camp5; number: 6; campType: map.types[5]; x: map.spots[5].x * map.width - width / 2; y: map.spots[5].y * map.height - height / 2 }
}
