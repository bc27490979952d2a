import Velmor

Panel {
    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap

        RowLayout { Template { id: pieces; InventoryCell { levelHint: true } } }
        RowLayout {
            spacing: Theme.gap

            InventoryItemCell { id: item }
            InventoryItemCell { id: bounty; bounty: true }
            InventoryGemCell { id: gem }
            InventoryGemCell { id: takeOut }
            HeroEquipmentSlot { id: slot }
            HeroEquipmentSlot { id: sealSlot; emptyIcon: "icon/seal" }
            InventoryItemCell { id: namedItem; detail: true }
            InventoryCell { id: namedPiece; detail: true }
        }
        RowLayout {
            spacing: Theme.gap

            EquipmentCellUI { id: full; Layout.alignment: Qt.AlignTop }
            EquipmentCellUI { id: fullSeal; Layout.alignment: Qt.AlignTop }
            GemCellUI { id: gemDetail; Layout.alignment: Qt.AlignTop }
        }
        RowLayout {
            Label { id: first }
            Label { id: second }
            Label { id: third }
        }
        ChatLine { id: chat }
        ChatLine { id: preview; preview: true; Layout.maximumWidth: 420 }
        Spacer {}
    }
}
