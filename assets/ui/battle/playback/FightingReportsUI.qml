import Velmor

// Every battle and scout of the player, newest first.
Dialog {
    Node.controller: "FightingReportsUI"
    title: qsTr("Battle Reports")
    dialogWidth: 1080
    dialogHeight: 660

    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 92
        emptyText: qsTr("No battles and no scouts yet. Attack a rival or send your spies, and the reports gather here.")

        Template { id: combatRow; FightingReportCell {} }
        Template { id: scoutRow; ScoutReportCell {} }
    }
}
