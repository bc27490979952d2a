import Velmor

// Two listings side by side; a lone one keeps its half.
RowLayout {
    component Half: Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        implicitWidth: 560
        implicitHeight: children[0].implicitHeight
    }

    property list<Item> itemCells: [itemLeft, itemRight]

    Node.controller: "MarketItemRow"
    spacing: Theme.gap

    Half { MarketItemCell { id: itemLeft; anchors.fill: parent } }
    Half { MarketItemCell { id: itemRight; anchors.fill: parent } }
}
