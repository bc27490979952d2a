import Velmor

// The first top-up: its gift of gear and resources, and the time left to earn it.
ColumnLayout {
    property int eventId: 1
    property alias btnReceive: foot.claim
    property alias receiveStatus: foot.status

    Node.controller: "EventTabPayment"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true

        Heading { text: qsTr("Buy diamonds once for a gift of gear"); Layout.fillWidth: true; elide: Text.ElideRight }
        RowLayout {
            id: timerGroup

            Picture { size: 28; sprite: "icon/clock" }
            Value { id: timer; color: Theme.gold }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            anchors.centerIn: parent
            spacing: 3 * Theme.padding

            InventoryCell { id: equipCell; size: 150; tappable: true }
            ColumnLayout {
                spacing: Theme.gap

                IconValue { icon: "resource/4"; Value { id: gold; font.pixelSize: Theme.headingText } }
                IconValue { icon: "resource/3"; Value { id: food; font.pixelSize: Theme.headingText } }
                IconValue { icon: "resource/24"; Value { id: peasant; font.pixelSize: Theme.headingText } }
            }
        }
    }
    EventTabStatus { id: foot }
}
