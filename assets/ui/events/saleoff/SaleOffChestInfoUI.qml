import Velmor

// What the free chest is, and how long until it refills.
Dialog {
    Node.controller: "SaleOffChestInfoUI"
    title: qsTr("Free chest")
    dialogWidth: 640
    instant: true

    WellRow {
        spacing: Theme.padding

        Picture { size: 112; sprite: "home/chest" }
        Paragraph { text: qsTr("The chest is free. Open it on the Offers tab for a gift of resources; it refills after a while, and can be opened again each time.") }
    }
    WellRow {
        id: groupTimer

        Spacer {}
        Caption { text: qsTr("Refills in") }
        Picture { size: 32; sprite: "icon/clock" }
        Value { id: timerText; color: Theme.gold; font.pixelSize: Theme.headingText }
        Spacer {}
    }
    WellRow {
        id: objInfoNext

        Spacer {}
        Picture { size: 32; sprite: "icon/gift" }
        Value { color: Theme.good; text: qsTr("Ready to open now") }
        Spacer {}
    }
}
