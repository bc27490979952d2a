import Velmor

// The arena: registration and leaderboards, the bracket, and the coin shop.
Dialog {
    Node.controller: "ArenaUI"
    dialogWidth: 1256
    dialogHeight: 700
    padding: 14

    TabBar {
        Tab { id: toggleRegister; icon: "icon/arena"; text: qsTr("Season") }
        Tab { id: toggleBattle; icon: "icon/battle"; text: qsTr("Bracket") }
        Tab { id: toggleShop; icon: "icon/shop"; text: qsTr("Arena Shop") }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        // Each tab is made when first shown, so that the window opens at the cost of one.
        Template { id: pageRegister; ArenaTabRegister {} }
        Template { id: pageBattle; ArenaTabBattle {} }
        Template { id: pageShop; ArenaTabShop {} }
    }
}
