import Velmor

// Abstract: one good, with its stock above the castles that make it.
ResourceTab {
    property alias icon: goodTile.sprite
    property alias name: stockGauge.name

    component Figure: RowLayout {
        property alias icon: picture.sprite
        property alias caption: label.text

        Layout.fillWidth: false
        spacing: Theme.smallGap

        Picture { id: picture; size: 28 }
        Caption { id: label }
    }

    emptyText: qsTr("None of your castles makes this.")

    WellRow {
        spacing: Theme.padding

        Tile { id: goodTile; size: 108 }
        ColumnLayout {
            spacing: Theme.gap

            StockGauge { id: stockGauge }
            RowLayout {
                spacing: Theme.padding

                Figure { icon: "icon/production"; caption: qsTr("Income"); Value { id: incTotal; color: Theme.good } }
                Spacer {}
                Figure { id: objSafe; icon: "icon/safe"; caption: qsTr("Safe from plunder"); Value { id: safe } }
                Figure { icon: "icon/storage"; caption: qsTr("Limit"); Value { id: limit } }
            }
        }
        Button { id: buttonShop; icon: "icon/shop"; text: qsTr("Buy") }
    }
}
