import Velmor

// Merchant's Surprise: gift boxes whose contents the merchant chooses.
EventTabGiftBox {
    Node.controller: "EventTabSuKienKM"
    eventId: 34
    heading: qsTr("Buy diamonds to earn the merchant's gifts")
}
