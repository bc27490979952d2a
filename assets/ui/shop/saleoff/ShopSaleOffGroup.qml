import Velmor

// One group of offers and the time until it is replaced. It shows as many offers as it has cells.
Well {
    id: group

    property int saleGroup: 0
    property alias title: title.text

    Node.controller: "ShopSaleOffGroup"
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    implicitWidth: 2 * 176 + Theme.gap + 2 * Theme.gap
    implicitHeight: header.implicitHeight + saleoffItems.implicitHeight + 3 * Theme.gap

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        RowLayout {
            id: header
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Heading { id: title; Layout.fillWidth: true }
            Picture { size: 26; sprite: "icon/clock" }
            Value { id: refreshTimer; color: Theme.info; font.pixelSize: Theme.smallText }
        }
        Item { Layout.fillHeight: true }
        Grid {
            id: saleoffItems
            Layout.alignment: Qt.AlignHCenter
            columns: 2
            spacing: Theme.gap

            SaleoffItemCell {}
            SaleoffItemCell {}
            SaleoffItemCell {}
            SaleoffItemCell {}
        }
        Item { Layout.fillHeight: true }
    }
}
