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

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.centerIn: parent
                spacing: Theme.padding

                Caption { text: qsTr("Free greeting"); Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
                InventoryItemCell { id: giftFree; size: 140; Layout.alignment: Qt.AlignHCenter }
                RowLayout {
                    id: gotFree
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 32
                    visible: false

                    Picture { size: 28; sprite: "icon/check" }
                    Value { text: qsTr("Claimed"); color: Theme.good }
                }
            }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.centerIn: parent
                spacing: Theme.padding

                Caption { text: qsTr("Hamper for a purchase"); Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
                InventoryItemCell { id: giftCash; size: 140; Layout.alignment: Qt.AlignHCenter }
                RowLayout {
                    id: gotCash
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 32
                    visible: false

                    Picture { size: 28; sprite: "icon/check" }
                    Value { text: qsTr("Claimed"); color: Theme.good }
                }
            }
        }
    }
    EventTabStatus { id: foot }
}
