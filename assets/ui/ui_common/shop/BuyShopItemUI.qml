import Velmor

// How many of a good to buy, with the total price.
Dialog {
    Node.controller: "BuyShopItemUI"
    title: qsTr("Purchase")
    dialogWidth: 760

    WellRow {
        spacing: Theme.padding

        GiftItemCell { id: reward; size: 96 }
        Heading { id: itemName; Layout.fillWidth: true; wrapMode: Text.WordWrap }
    }
    AmountPicker { id: inputCount; caption: qsTr("Quantity") }
    WellRow {
        Caption { text: qsTr("Total"); Layout.fillWidth: true }
        Picture { id: cashImage; size: 32; sprite: "icon/diamond" }
        Value { id: itemCash }
    }
    ButtonRow { DialogButton { id: buttonBuy; text: qsTr("Buy"); main: true } }
}
