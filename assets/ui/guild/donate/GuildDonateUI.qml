import Velmor

// The player's guild points, and three ways to donate for more.
Dialog {
    Node.controller: "GuildDonateUI"
    title: qsTr("Donate")
    dialogWidth: 980
    property list<Item> donateItems: [gold, cash, bigCash]

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Value { id: guildPoints; Layout.fillWidth: true; mayElide: true }
        Value { id: todayPoints; Layout.fillWidth: true; mayElide: true }
        IconButton { id: buttonHelp; icon: "icon/help" }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        LMDonateItem { id: gold; donateId: 1; icon: "icon/gold"; Layout.fillWidth: true }
        LMDonateItem { id: cash; donateId: 2; icon: "icon/diamond"; Layout.fillWidth: true }
        LMDonateItem { id: bigCash; donateId: 3; icon: "icon/diamond"; Layout.fillWidth: true }
    }
    ButtonRow { DialogButton { id: buttonRank; text: qsTr("Ranking") } }
}
