import Velmor

// One of the player's own listings: the piece, its price and when it went up.
WellRow {
    Node.controller: "MerchantItemRow"
    padding: 6
    spacing: Theme.gap

    EquipmentTile { id: equipCellUI; size: 88 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Value { id: equipName; Layout.fillWidth: true; elide: Text.ElideRight }
        Caption { id: sellDate; Layout.fillWidth: true; color: Theme.info; font.italic: true; font.pixelSize: Theme.smallText }
    }
    Picture { size: 30; sprite: "icon/diamond" }
    Value { id: price; color: Theme.gold; font.pixelSize: Theme.headingText }
}
