import Velmor

ResourceTab {
    readonly property real headerRowHeight: 44

    Node.controller: "SoldierEquipDetailUI"
    castleRowHeight: 80

    aside: [
        Template {
            id: equipCells

            WellRow {
                readonly property Item equipName: equipAmount.nameLabel

                Node.controller: "SoldierEquipCell"
                Layout.fillHeight: true
                padding: 8

                Tile { id: materialTile; size: 62 }
                StockGauge { id: equipAmount; textSize: Theme.normalText }
                Caption { id: equipLimit; Layout.preferredWidth: 118; font.pixelSize: Theme.smallestText }
            }
        },
        Button { id: buttonShop; Layout.fillWidth: true; icon: "icon/shop"; text: qsTr("Buy") }
    ]
}
