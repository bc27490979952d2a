import Velmor

// The guild shop: goods for guild coins, five to a row, and the time until today's limits start again.
Dialog {
    Node.controller: "LMShopUI"
    title: qsTr("Guild Shop")
    dialogWidth: 1120
    dialogHeight: 700

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Caption { text: qsTr("Guild coins") }
        IconValue { id: coins; icon: "resource/41" }
        Spacer {}
        Picture { sprite: "icon/clock"; size: 28 }
        Caption { text: qsTr("Resets in") }
        Value { id: timer; color: Theme.gold }
    }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 270
        spacing: Theme.smallGap

        Template { ArenaShopRow {} }
    }
}
