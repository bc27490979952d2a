import Velmor

HomeOfferButton {
    property int eventId

    Node.controller: "HomeEventIcon"

    Picture { id: objHot; x: -10; y: -6; size: 28; sprite: "home/hot" }
}
