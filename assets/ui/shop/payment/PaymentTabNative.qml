import Velmor

// The store's packs, largest first, and why none can be bought when the account is barred.
ColumnLayout {
    // Titles the thanks for a purchase.
    property string storeTitle: qsTr("STORE")

    Node.controller: "PaymentTabNative"
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap

    WellRow {
        id: objIAPNotice
        visible: false
        spacing: Theme.gap

        Picture { size: 40; sprite: "icon/warning" }
        Paragraph {
            Layout.fillWidth: true
            color: Theme.caution
            text: qsTr("Purchases are not available for this account. Please contact support.")
        }
    }
    Table {
        id: m_tableView
        rowHeight: 112
        emptyText: qsTr("No packs are on sale right now. Please try again later.")

        Template { PaymentPriceRow {} }
    }
}
