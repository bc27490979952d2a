import Velmor

// The goods of one item shop.
Item {
    property int handler: 4

    Node.controller: "ShopItemsTab"
    anchors.fill: parent

    Table {
        id: table
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        rowHeight: 112

        Template { ShopItemRow {} }
    }
}
