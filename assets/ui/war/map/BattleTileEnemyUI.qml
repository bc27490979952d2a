import Velmor

// A cell of the other side or a free one: what it gives and who holds it.
BattleTileDialog {
    property list<Item> objFlagEnemy: [enemyGround, enemySpecial]
    property list<Item> objFlagNPC: [npcGround, npcSpecial]

    Node.controller: "BattleTileEnemyUI"
    title: qsTr("Cell")

    ColumnLayout {
        id: objGroupInfo
        Layout.fillWidth: true
        spacing: Theme.smallGap

        RowLayout {
            Picture { id: enemyGround; size: 30; sprite: "war/enemy-flag"; visible: false }
            Picture { id: enemySpecial; size: 30; sprite: "war/enemy-flag"; visible: false }
            Picture { id: npcGround; size: 30; sprite: "icon/army"; visible: false }
            Picture { id: npcSpecial; size: 30; sprite: "icon/army"; visible: false }
            Paragraph { id: tileBonus; Layout.fillWidth: true }
        }
        RowLayout {
            Picture { id: teamBonusIcon; size: 30 }
            Label { id: teamBonus; Layout.fillWidth: true }
        }
    }
    Caption { id: numMembers; color: Theme.gold }
}
