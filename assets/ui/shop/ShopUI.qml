import Velmor

// The store, one shop on each tab. The market and selling open later.
Dialog {
    Node.controller: "ShopUI"
    dialogWidth: 1256
    dialogHeight: 696
    padding: 14
    keepInstance: true

    TabBar {
        Tab { id: toggleSaleOff; icon: "icon/sale"; text: qsTr("Offers") }
        Tab { id: toggleSpecial; icon: "icon/star"; text: qsTr("Special") }
        Tab { id: toggleUpgrade; icon: "icon/upgrade"; text: qsTr("Upgrade") }
        Tab { id: toggleResource; icon: "icon/production"; text: qsTr("Resources") }
        Tab { id: toggleMarket; icon: "icon/shop"; text: qsTr("Market") }
        Tab { id: toggleSellToMarket; icon: "icon/share"; text: qsTr("Sell") }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ShopTabSaleOff { id: tabSaleOff; visible: false }
        ShopItemsTab { id: tabSpecial; visible: false; handler: 4 }
        ShopItemsTab { id: tabUpgrade; visible: false; handler: 2 }
        ShopItemsTab { id: tabResource; visible: false; handler: 3 }
        ShopTabMarket { id: tabMarket; visible: false }
        ShopTabMerchant { id: tabMerhant; visible: false }
    }
}
