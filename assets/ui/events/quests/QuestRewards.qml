import Velmor

// What a quest gives, as far as a row has room: resources, one item, one gem.
RowLayout {
    property bool shortPack: false
    property real cellSize: 88

    Node.controller: "QuestRewards"
    Layout.fillWidth: false
    // Of one width in every row, and filled from the right, so that rows line up.
    Layout.preferredWidth: 330
    layoutDirection: Qt.RightToLeft
    spacing: Theme.gap

    // Each made for the first item or gem that a row shows, for many rows have none.
    Template { id: giftItem; InventoryItemCell { size: cellSize } }
    Template { id: giftGem; InventoryGemCell { size: cellSize } }
    GridLayout {
        columns: 2
        rowSpacing: 2
        columnSpacing: Theme.gap

        IconValue { id: giftGold; icon: "resource/4"; visible: false }
        IconValue { id: giftFood; icon: "resource/3"; visible: false }
        IconValue { id: giftGlory; icon: "icon/glory"; visible: false }
        IconValue { id: giftTurn; icon: "resource/2"; visible: false }
        IconValue { id: giftPeasant; icon: "resource/24"; visible: false }
        IconValue { id: giftExp; icon: "icon/experience"; visible: false }
    }
}
