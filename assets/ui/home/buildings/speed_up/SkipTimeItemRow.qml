import Velmor

WellRow {
    // The row of ShopInfo that sells the item.
    property int shopId

    Node.controller: "SkipTimeItemRow"
    padding: 8

    Picture { id: itemIcon; size: 72 }
    ColumnLayout {
        spacing: 0

        Value { id: itemDesc; Layout.fillWidth: true }
        Caption { id: itemAmount; Layout.fillWidth: true }
    }
    Button { id: objBtnUse; Layout.minimumWidth: 170; text: qsTr("Use") }
    Button {
        id: objBtnBuy
        Layout.minimumWidth: 170
        visible: false
        color: Theme.azure
        text: qsTr("Buy")

        Picture { size: 28; sprite: "icon/diamond" }
        Value { id: cost }
    }
}
