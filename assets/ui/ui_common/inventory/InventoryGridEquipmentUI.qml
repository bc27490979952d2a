import Velmor

ColumnLayout {
    id: grid

    // Offers the choice of order.
    property bool sortable: false
    property real cellSize: 108

    Node.controller: "InventoryGridEquipmentUI"
    spacing: Theme.gap

    RowLayout {
        visible: grid.sortable
        spacing: Theme.gap

        Caption { Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; text: qsTr("Sort by") }
        Dropdown {
            id: filter
            options: [qsTr("Quality"), qsTr("Strength"), qsTr("Intelligence"), qsTr("Agility"), qsTr("Command")]
        }
    }
    Table {
        id: table
        implicitWidth: columns * (grid.cellSize + spacing) + gutter
        implicitHeight: 3.5 * (grid.cellSize + spacing)
        columns: 5
        rowHeight: grid.cellSize

        Template { InventoryCell { size: grid.cellSize; tappable: true; levelHint: true } }
        WellRow {
            id: emptyNote
            parent: table
            anchors.centerIn: parent
            width: Math.min(implicitWidth, table.width)
            visible: false
            padding: Theme.padding
            border.color: Theme.rim

            Caption { Layout.fillWidth: true; text: qsTr("Your bag holds no such equipment."); font.italic: true }
        }
    }
}
