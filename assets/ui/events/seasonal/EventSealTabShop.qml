import Velmor

// The seal week's packs: the free one of the day first, then those for diamonds.
ColumnLayout {
    Node.controller: "EventSealTabShop"
    anchors.fill: parent
    spacing: Theme.gap

    SealEventCountdown { id: countdown; Layout.fillWidth: true }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 124

        Template { id: cellFree; EventSealShopRowFree {} }
        Template { id: cellPaid; EventSealShopRow {} }
    }
    property alias eventTimer: countdown.timer
}
