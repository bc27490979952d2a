import Velmor

// The gems in the bag and its free places. A picker offers the choice of type and the combining of the socket's gem.
ColumnLayout {
    id: grid

    property alias columns: table.columns
    property bool picker: false
    property real cellSize: 104

    Node.controller: "InventoryGridGemUI"
    spacing: Theme.gap

    RowLayout {
        visible: grid.picker
        spacing: Theme.gap

        Caption { text: qsTr("Gem type") }
        Dropdown {
            id: filter
            options: [qsTr("All"), qsTr("Garnet"), qsTr("Jade"), qsTr("Ruby"), qsTr("Sapphire"), qsTr("Opal"),
                qsTr("Topaz"), qsTr("Onyx"), qsTr("Amethyst")]
        }
        Spacer {}
        Button { id: objUpgrade; icon: "icon/upgrade"; text: qsTr("Combine") }
    }
    Table {
        id: table
        implicitWidth: columns * (grid.cellSize + spacing) + gutter
        implicitHeight: 3.5 * (grid.cellSize + spacing)
        columns: 5
        rowHeight: grid.cellSize

        Template { InventoryGemCell { size: grid.cellSize; tappable: true } }
    }
}
