import Velmor

// A good of a coin shop: what it gives and its name, what is left today, and its price on the buy button.
// A variant may add a cash button, `buttonCash` with its price `cashCost`.
WellColumn {
    Node.controller: "ArenaShopCell"
    spacing: 4

    GiftItemCell { id: giftCell; Layout.alignment: Qt.AlignHCenter; size: 88 }
    Caption { id: itemName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; mayElide: true; maximumLineCount: 2; wrapMode: Text.Wrap; font.pixelSize: Theme.smallText }
    Caption { id: itemDescription; visible: false; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.muted; font.pixelSize: Theme.smallText; wrapMode: Text.Wrap; maximumLineCount: 3; mayElide: true }
    Caption { id: numPurchaseAvailable; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.muted; font.pixelSize: Theme.smallText; mayElide: true }
    // The price buttons stand at the foot of every cell, however long the text above them.
    Spacer { vertical: true }
    Button {
        id: buttonBuy
        Layout.fillWidth: true

        GiftResourceCost { id: cost; Layout.alignment: Qt.AlignHCenter }
    }
}
