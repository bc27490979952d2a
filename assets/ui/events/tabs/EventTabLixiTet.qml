import Velmor

// Lucky Envelopes: each purchase during the event earns an envelope to open.
ColumnLayout {
    property int eventId: 17
    property alias objGetReward: foot.claim
    property alias status: foot.status

    Node.controller: "EventTabLixiTet"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Value { id: purchasedStatus; color: Theme.goldLight; Layout.fillWidth: true; elide: Text.ElideRight }
        Picture { size: 28; sprite: "icon/clock" }
        Value { id: eventTime; color: Theme.gold }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.padding

            Caption { text: qsTr("Each envelope holds"); Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
            Row {
                id: giftItems
                Layout.alignment: Qt.AlignHCenter
                spacing: 2 * Theme.padding

                InventoryItemCell { size: 120 }
                InventoryItemCell { size: 120 }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter

                Caption { text: qsTr("Envelopes opened") }
                Value { id: numGotRewards; font.pixelSize: Theme.headingText }
            }
        }
    }
    EventTabStatus { id: foot }
}
