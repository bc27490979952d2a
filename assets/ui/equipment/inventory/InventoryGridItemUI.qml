import Velmor

// The items in the bag and its free places.
Table {
    id: table

    property real cellSize: 104

    Node.controller: "InventoryGridItemUI"
    implicitWidth: columns * (cellSize + spacing) + gutter
    implicitHeight: 3.5 * (cellSize + spacing)
    columns: 5
    rowHeight: cellSize

    Template { InventoryItemCell { size: table.cellSize; tappable: true } }
}
