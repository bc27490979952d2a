import Velmor

// A season's gift boxes: the event's own four gifts.
EventTabGiftBox {
    Node.controller: "EventTabDec2017"
    eventId: 27
    giftSize: 112
    giftColumns: 4
    heading: qsTr("Buy diamonds to earn gift boxes")
}
