import Velmor

// The war shop: the goods that act on the war map, each for a resource up to its limit or for diamonds, and what
// the player holds of each way to pay.
Dialog {
    Node.controller: "GuildWarShopUI"
    title: qsTr("War Shop")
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

        GuildWarShopItem { id: good1; shopId: 1; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
        GuildWarShopItem { id: good2; shopId: 2; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
        GuildWarShopItem { id: good3; shopId: 3; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
        GuildWarShopItem { id: good4; shopId: 4; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
    }
}
