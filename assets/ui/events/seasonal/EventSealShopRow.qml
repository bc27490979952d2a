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
    Item {
        implicitWidth: 96
        implicitHeight: 96

        GiftResourceCell { id: costCash; anchors.fill: parent }
        Rectangle {
            id: saleOffBadge
            anchors { top: parent.top; right: parent.right; topMargin: -8; rightMargin: -14 }
            width: 62
            height: 30
            radius: Theme.radius
            color: Theme.vermilion
            border.color: Theme.gold
            visible: false

            Value { id: costSaleOff; anchors.centerIn: parent; color: Theme.goldLight; font.pixelSize: Theme.smallText }
        }
    }
    Button { id: buttonBuy; Layout.minimumWidth: 150; color: Theme.azure; text: qsTr("Buy") }
}
