import Velmor

// Online Gifts: a box for each stretch of time spent online.
ColumnLayout {
    property int eventId: 8
    property alias btnReceive: foot.claim
    property alias receiveStatus: foot.status

    Node.controller: "EventTabOnline"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.padding

            Picture { id: giftBox; size: 150; Layout.alignment: Qt.AlignHCenter }
            Value { id: currentBoxCount; Layout.alignment: Qt.AlignHCenter; font.pixelSize: Theme.headingText }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter

                Caption { text: qsTr("Next box in") }
                Value { id: timerNextBox; color: Theme.gold }
            }
        }
    }
    EventTabStatus { id: foot }
}
