import Velmor

// The timed offers, an hourly, a daily and a weekly group side by side.
Item {
    Node.controller: "ShopTabSaleOff"
    anchors.fill: parent

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        ShopSaleOffGroup { id: groupTimeLimit; saleGroup: 0; title: qsTr("Hourly") }
        ShopSaleOffGroup { id: groupDaily; saleGroup: 1; title: qsTr("Daily") }
        ShopSaleOffGroup { id: groupWeekly; saleGroup: 2; title: qsTr("Weekly") }
    }
}
