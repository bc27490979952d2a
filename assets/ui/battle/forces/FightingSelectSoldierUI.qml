import Velmor

Dialog {
    Node.controller: "FightingSelectSoldierUI"
    title: qsTr("Choose Soldiers")
    dialogWidth: 760
    dialogHeight: 600

    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 108
        emptyText: qsTr("None of the soldiers this ground allows are free.")

        Template { FightingSelectSoldierCell {} }
    }
}
