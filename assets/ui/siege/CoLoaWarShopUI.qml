import Velmor

// The siege's shop: the items that act on the siege's field, each for merit, gold or food up to its limit, or for
// diamonds.
Dialog {
    Node.controller: "GuildWarShopUI"
    title: qsTr("Siege Shop")
    dialogWidth: 1120
    dialogHeight: 680
    property list<Item> shopItems: [good1, good2, good3, good4]

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        IconValue { id: gold; icon: "resource/4" }
        IconValue { id: food; icon: "resource/3" }
        IconValue { id: point; icon: "resource/39" }
        Spacer {}
        IconValue { id: cash; icon: "resource/5" }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.smallGap

        GuildWarShopItem { id: good1; shopId: 5; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
        GuildWarShopItem { id: good2; shopId: 6; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
        GuildWarShopItem { id: good3; shopId: 7; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
        GuildWarShopItem { id: good4; shopId: 8; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
    }
}
