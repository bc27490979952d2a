import Velmor

// The arena shop: goods for arena coins or other resources, five to a row, and the time until the limits start again.
ColumnLayout {
    Node.controller: "ArenaTabShop"
    anchors.fill: parent
    spacing: Theme.smallGap
    visible: false

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Caption { text: qsTr("Arena coins") }
        IconValue { id: coins; icon: "resource/42" }
        Spacer {}
        Picture { sprite: "icon/clock"; size: 28 }
        Caption { text: qsTr("Resets in") }
        Value { id: timer; color: Theme.gold }
    }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 270
        spacing: Theme.smallGap

        Template { ArenaShopRow {} }
    }
}
