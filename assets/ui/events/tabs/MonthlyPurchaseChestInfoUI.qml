import Velmor

// What the month's chest is and how it opens. Fixed content.
Dialog {
    Node.controller: "MonthlyPurchaseChestInfoUI"
    title: qsTr("Monthly chest")
    dialogWidth: 640
    instant: true

    WellRow {
        spacing: Theme.padding

        Picture { size: 112; sprite: "home/chest" }
        Paragraph { text: qsTr("Buy diamonds on enough days of this month and the chest opens for you. It holds the supplies, items and gem shown on its tab; it can be claimed once a month.") }
    }
}
