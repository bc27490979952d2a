import Velmor

// Five goods of a coin shop side by side.
RowLayout {
    Node.controller: "ArenaShopRow"
    property list<Item> cells: [cell0, cell1, cell2, cell3, cell4]
    spacing: Theme.smallGap

    ArenaShopCell { id: cell0; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
    ArenaShopCell { id: cell1; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
    ArenaShopCell { id: cell2; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
    ArenaShopCell { id: cell3; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
    ArenaShopCell { id: cell4; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 1 }
}
