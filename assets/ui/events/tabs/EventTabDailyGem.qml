import Velmor

// The day's gem packs: one free, and more for diamonds bought today.
ColumnLayout {
    property int eventId: 15
    property alias objButton: foot.claim
    property alias statusReward: foot.status

    Node.controller: "EventTabDailyGem"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.padding

            Picture { size: 140; sprite: "icon/gem"; Layout.alignment: Qt.AlignHCenter }
            Value { id: statusEvent; Layout.alignment: Qt.AlignHCenter; color: Theme.goldLight }
            Value { id: numPurchases; Layout.alignment: Qt.AlignHCenter; font.pixelSize: Theme.headingText }
        }
    }
    EventTabStatus { id: foot }
}
