import Velmor

// Two listings side by side; a lone one keeps its half.
RowLayout {
    id: row

    Node.controller: "MarketItemRow"
    spacing: Theme.gap

    MarketItemCell { id: itemLeft; Layout.preferredWidth: (row.width - row.spacing) / 2; Layout.fillHeight: true }
    MarketItemCell { id: itemRight; Layout.preferredWidth: (row.width - row.spacing) / 2; Layout.fillHeight: true }
    Spacer {}
}
