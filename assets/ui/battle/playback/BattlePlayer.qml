import Velmor

// One side of a battle: its name and totals, then its tiles, which the code places 110 down: the one in front
// 133 lower, the queue under it at 0.6, one step of 95 for each.
Item {
    id: side

    // 1 for the attacker's side on the left, -1 for the defender's on the right.
    property int leftOrRight: 1
    property list<Item> remainHeroes: [queue0, queue1, queue2, queue3, queue4]

    Node.controller: "BattlePlayer"
    z: 2

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right }
        height: 64
        color: Theme.glass
        border.color: Theme.rim
        radius: Theme.radius

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            spacing: 2

            RowLayout {
                layoutDirection: side.leftOrRight > 0 ? Qt.LeftToRight : Qt.RightToLeft
                spacing: Theme.smallGap
                Picture { id: hpBar; size: 26 }
                Label { id: playerName; Layout.fillWidth: true; font.bold: true; color: Theme.gold; horizontalAlignment: side.leftOrRight > 0 ? Text.AlignLeft : Text.AlignRight }
                Value { id: allSoldiers; font.pixelSize: Theme.smallText }
            }
            ProgressBar { id: totalHP; Layout.fillWidth: true; implicitHeight: 14 }
        }
    }
    Row {
        id: effects
        x: side.leftOrRight > 0 ? 0 : side.width - width
        y: 70
        height: 34
        spacing: 2
        layoutDirection: side.leftOrRight > 0 ? Qt.LeftToRight : Qt.RightToLeft

        Template {
            id: effectTemplate
            Picture {
                property bool up: true
                size: 30
                Picture {
                    anchors { right: parent.right; bottom: parent.bottom }
                    size: 16
                    sprite: parent.up ? "icon/arrow-up" : "icon/arrow-down"
                    tint: parent.up ? Theme.good : Theme.bad
                }
            }
        }
    }
    BattleHero { id: queue4 }
    BattleHero { id: queue3 }
    BattleHero { id: queue2 }
    BattleHero { id: queue1 }
    BattleHero { id: queue0 }
    BattleHero { id: activeHero }
    BattleHeroEffect {
        id: effectHero
        side: side.leftOrRight
        x: side.leftOrRight > 0 ? 0 : side.width - width
        y: 270
        width: 660
        height: 180
        z: 5
    }
}
