import Velmor

// A listing: the piece in full, and beside it the price and who sells it since when.
TapArea {
    id: cell

    Node.controller: "MarketItemCell"
    implicitHeight: content.implicitHeight

    WellRow {
        id: content
        anchors.fill: parent
        padding: 6
        border.color: cell.pressed ? Theme.gold : Theme.wellRim
        spacing: Theme.smallGap

        EquipmentCellUI { id: equipCellUI; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false; levelHint: false }
        ColumnLayout {
            Layout.preferredWidth: 190
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Theme.smallGap

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 6

                Picture { size: 30; sprite: "icon/diamond" }
                Value { id: cash; Layout.maximumWidth: 154; color: Theme.gold; font.pixelSize: Theme.headingText }
            }
            Spacer { vertical: true }
            // Another player's name, which may run long, above the time of the listing.
            Caption {
                id: seller
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                mayElide: true
                font.pixelSize: Theme.smallText
            }
            Caption {
                id: listedAt
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                font.pixelSize: Theme.smallText
            }
        }
    }
}
