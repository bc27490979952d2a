import Velmor

// Abstract: a battle map of six bases. A map places them with `spots`, fractions of its size, and picks their camps.
Item {
    id: map

    property var spots: [Qt.point(0.1, 0.66), Qt.point(0.26, 0.36), Qt.point(0.42, 0.7), Qt.point(0.58, 0.36), Qt.point(0.74, 0.7), Qt.point(0.9, 0.36)]
    property var camps: [0, 1, 2, 3, 4, 5]
    property color ground: "#3B4A2A"
    property list<Item> listBases: [base0, base1, base2, base3, base4, base5]

    Node.controller: "FightingMap"
    implicitWidth: 1080
    implicitHeight: 430

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(map.ground, 1.5) }
            GradientStop { position: 1; color: map.ground }
        }
        border.color: Theme.rim
        border.width: 2
    }
    // The road that joins the bases, in their order.
    Repeater {
        model: 5

        Rectangle {
            required property int index
            readonly property point from: Qt.point(map.spots[index].x * map.width, map.spots[index].y * map.height)
            readonly property point to: Qt.point(map.spots[index + 1].x * map.width, map.spots[index + 1].y * map.height)

            x: from.x
            y: from.y
            width: Math.hypot(to.x - from.x, to.y - from.y)
            height: 6
            radius: 3
            color: Qt.alpha(Theme.goldDark, 0.45)
            transformOrigin: Item.Left
            rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
        }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.smallGap }
        width: mapName.implicitWidth + 2 * Theme.padding
        height: mapName.implicitHeight + Theme.smallGap
        radius: Theme.radius
        color: Theme.glass
        border.color: Theme.rim

        Heading { id: mapName; anchors.centerIn: parent; color: Theme.gold }
    }

    component Spot: FightingBase {
        x: map.spots[baseId].x * map.width - width / 2
        y: map.spots[baseId].y * map.height - height / 2
        campType: map.camps[baseId]
    }
    Spot { id: base0; baseId: 0 }
    Spot { id: base1; baseId: 1 }
    Spot { id: base2; baseId: 2 }
    Spot { id: base3; baseId: 3 }
    Spot { id: base4; baseId: 4 }
    Spot { id: base5; baseId: 5 }
}
