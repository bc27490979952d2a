import Velmor

// The guild's members by the guild points they have earned.
Dialog {
    Node.controller: "GuildMembersDonateUI"
    title: qsTr("Donation Ranking")
    dialogWidth: 1000
    dialogHeight: 680

    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 92
        spacing: Theme.smallGap

        Template { GuildMemberDonateCell {} }
    }
}
