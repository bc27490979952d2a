import Velmor

// A good of the war shop: the coin shop's cell with what the item does, and a second price in diamonds.
ArenaShopCell {
    property int shopId: 0

    Button {
        id: buttonCash
        Layout.fillWidth: true

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Picture { sprite: "resource/5"; size: 30 }
            Value { id: cashCost; color: Theme.goldLight }
        }
    }
}
