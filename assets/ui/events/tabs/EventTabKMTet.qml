import Velmor

// New Year Market: a greeting for everyone, and a hamper for a purchase during the event.
ColumnLayout {
    property int eventId: 16
    property alias objGetReward: foot.claim
    property alias status: foot.status

    Node.controller: "EventTabKMTet"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Value { id: purchasedCash; color: Theme.goldLight; Layout.fillWidth: true; elide: Text.ElideRight }
        Picture { size: 28; sprite: "icon/clock" }
        Value { id: eventTime; color: Theme.gold }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        GoldenStep {
            id: stepFree
            caption: qsTr("Free greeting")

            InventoryItemCell { id: giftFree; size: 120 }
        }
        GoldenStep {
            id: stepCash
            caption: qsTr("Hamper for a purchase")

            InventoryItemCell { id: giftCash; size: 120 }
        }
    }
    EventTabStatus { id: foot }

    property alias gotFree: stepFree.got
    property alias gotCash: stepCash.got
}
