import Velmor

// A good of a coin shop: what it gives and its name, what is left today, and its price on the buy button.
WellColumn {
    Node.controller: "ArenaShopCell"
    spacing: 4

    GiftItemCell { id: giftCell; Layout.alignment: Qt.AlignHCenter; size: 88 }
    Caption { id: itemName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; mayElide: true; maximumLineCount: 2; wrapMode: Text.Wrap; font.pixelSize: Theme.smallText }
    Caption { id: numPurchaseAvailable; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.muted; font.pixelSize: Theme.smallText; mayElide: true }
    Spacer {}
    Button {
        id: buttonBuy
        Layout.fillWidth: true

        GiftResourceCell { id: cost; size: 44 }
    }
}
