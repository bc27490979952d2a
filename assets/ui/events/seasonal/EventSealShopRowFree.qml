import Velmor

// The pack of the day that costs nothing: take it, or see that it was taken.
WellRow {
    Node.controller: "EventSealShopRow"
    padding: 8
    spacing: Theme.padding

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Value { id: shopName; Layout.fillWidth: true; elide: Text.ElideRight }
        Caption { text: qsTr("Free once a day"); color: Theme.muted }
    }
    Row {
        spacing: Theme.smallGap

        GiftItemCell { id: reward1; size: 96 }
        GiftItemCell { id: reward2; size: 96 }
        GiftItemCell { id: reward3; size: 96 }
    }
    Item {
        implicitWidth: 262
        implicitHeight: 60

        Item {
            id: objFreeAvailable
            anchors.fill: parent

            Button { id: buttonBuy; anchors.fill: parent; main: true; text: qsTr("Take") }
        }
        Caption { id: objFreeReceived; anchors.centerIn: parent; color: Theme.muted; text: qsTr("Claimed today"); visible: false }
    }
}
