import Velmor

// The price at which a piece goes on the market.
Dialog {
    Node.controller: "ConfirmSellToMarketUI"
    title: qsTr("Sell on the Market")
    dialogWidth: 720

    WellRow {
        spacing: Theme.padding

        EquipmentTile { id: equipTile; size: 96 }
        Heading { id: equipName; Layout.fillWidth: true; wrapMode: Text.WordWrap }
    }
    WellRow {
        Caption { text: qsTr("Lowest price"); Layout.fillWidth: true }
        Picture { size: 30; sprite: "icon/diamond" }
        Value { id: textMinPrice }
    }
    RowLayout {
        spacing: Theme.gap

        Caption { text: qsTr("Your price") }
        Input { id: inputPrice; Layout.fillWidth: true; digits: true }
        Picture { size: 30; sprite: "icon/diamond" }
    }
    Caption {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: Theme.muted
        font.italic: true
        text: qsTr("Buyers pay this price in diamonds. You may have five listings at a time.")
    }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Sell"); main: true } }
}
