import Velmor

// The end of the season: the champion, the lucky warrior and voter, and what the player earned.
ColumnLayout {
    Node.controller: "ArenaBattleResult"
    spacing: Theme.gap

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.smallGap

        ArenaBattleWinner { id: champion; title: qsTr("Champion") }
        ArenaBattleWinner { id: luckyWarrior; title: qsTr("Lucky Warrior") }
        ArenaBattleWinner { id: luckyVoter; title: qsTr("Lucky Voter") }
    }
    WellRow {
        Layout.fillWidth: true
        padding: Theme.smallGap
        spacing: Theme.gap

        Caption { text: qsTr("Earned by voting") }
        GiftResourceCell { id: rewardVote; size: 64 }
        Spacer {}
        Caption { text: qsTr("Earned by fighting") }
        GiftResourceCell { id: rewardWarrior; size: 64 }
    }
}
