import Velmor

// Selling: the pieces that may go on the market, and the player's own listings against their limit.
Item {
    Node.controller: "ShopTabMerchant"
    anchors.fill: parent

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Theme.smallGap

            Caption { text: qsTr("Tap a piece to sell it. Pieces with gems and seals cannot be sold.") ; Layout.preferredWidth: gridInventory.implicitWidth; wrapMode: Text.WordWrap }
            InventoryGridEquipmentUI { id: gridInventory; Layout.fillHeight: true; sortable: true; cellSize: 104 }
        }
        WellColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                spacing: Theme.gap

                Heading { text: qsTr("Your listings"); Layout.fillWidth: true }
                Value { id: currentSellingCount; color: Theme.gold }
                IconButton { id: buttonHelp; icon: "icon/help" }
            }
            Table {
                id: m_tableView
                Layout.fillWidth: true
                Layout.fillHeight: true
                rowHeight: 104

                Template { MerchantItemRow {} }
                EmptyNote { id: objNoItem; parent: m_tableView; visible: false; text: qsTr("You have nothing on the market. Pick a piece on the left to list it.") }
            }
        }
    }
}
