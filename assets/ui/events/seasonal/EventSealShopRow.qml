import Velmor

// A pack for diamonds: its goods, how many are left, and its price with the discount.
WellRow {
    Node.controller: "EventSealShopRow"
    padding: 8
    spacing: Theme.padding

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Value { id: shopName; Layout.fillWidth: true; elide: Text.ElideRight }
        Caption { id: shopCount; Layout.fillWidth: true; elide: Text.ElideRight }
    }
    Row {
        spacing: Theme.smallGap

        GiftItemCell { id: reward1; size: 96 }
        GiftItemCell { id: reward2; size: 96 }
        GiftItemCell { id: reward3; size: 96 }
    }
    Button {
        id: buttonBuy
        Layout.minimumWidth: 190
        color: Theme.azure

        GiftResourceCell { id: costCash; size: 44 }
        Rectangle {
            id: saleOffBadge
            width: 64
            height: 32
            radius: Theme.radius
            color: Theme.vermilion
            border.color: Theme.gold
            visible: false

            Value { id: costSaleOff; anchors.centerIn: parent; color: Theme.goldLight; font.pixelSize: Theme.smallText }
        }
    }
}
