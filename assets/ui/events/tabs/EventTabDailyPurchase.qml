import Velmor

// The day's purchases: a first reward, and a second one further on.
ColumnLayout {
    property int eventId: 13
    property alias objButton: foot.claim
    property alias statusReward: foot.status

    Node.controller: "EventTabDailyPurchase"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true

        Value { id: statusEvent; color: Theme.goldLight }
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

                Caption { text: qsTr("First reward"); Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
                GiftItemCell { id: cellPurchase1; size: 112; Layout.alignment: Qt.AlignHCenter }
            }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.centerIn: parent

                Caption { text: qsTr("Second reward"); Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    Template { id: listCellPurchase2; GiftItemCell { size: 112 } }
                }
            }
        }
    }
    EventTabStatus { id: foot }
}
