import Velmor

// A cell of the viewer's side: what it gives and who stands on it.
BattleTileDialog {
    Node.controller: "BattleTilePlayerUI"
    title: qsTr("Our Cell")
    dialogHeight: 620

    ColumnLayout {
        id: objGroupInfo
        Layout.fillWidth: true
        spacing: Theme.smallGap

        Paragraph { id: tileBonus; Layout.fillWidth: true }
        RowLayout {
            Picture { id: teamBonusIcon; size: 30 }
            Label { id: teamBonus; Layout.fillWidth: true }
        }
    }
    Caption { id: numMembers; color: Theme.gold }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 140
        rowHeight: 64
        spacing: Theme.smallGap

        Template { BattleTileForceRow {} }
    }
}
