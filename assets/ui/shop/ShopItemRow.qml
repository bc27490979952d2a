import Velmor

// A good of an item shop: what it holds, what it does, and its price.
WellRow {
    Node.controller: "ShopItemRow"
    padding: 8
    spacing: Theme.padding

    Item {
        implicitWidth: 88
        implicitHeight: 88

        InventoryItemCell { id: itemCell; size: 88; visible: false }
        Tile { id: itemCommon; size: 88; visible: false }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Value { id: itemName; Layout.fillWidth: true; elide: Text.ElideRight }
        Caption { id: itemDescription; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight; font.pixelSize: Theme.smallText }
        RowLayout {
            IconValue { id: turn; icon: "resource/2"; visible: false }
            IconValue { id: food; icon: "resource/3"; visible: false }
            IconValue { id: gold; icon: "resource/4"; visible: false }
            IconValue { id: peasant; icon: "resource/24"; visible: false }
            IconValue { id: shield; icon: "resource/30"; visible: false }
            IconValue { id: bow; icon: "resource/31"; visible: false }
            IconValue { id: elephant; icon: "resource/32"; visible: false }
            IconValue { id: horse; icon: "resource/33"; visible: false }
            IconValue { id: ship; icon: "resource/34"; visible: false }
        }
    }
    Button {
        id: buttonBuy
        Layout.minimumWidth: 170
        color: Theme.azure

        Picture { size: 28; sprite: "icon/diamond" }
        Value { id: itemCash }
    }
}
