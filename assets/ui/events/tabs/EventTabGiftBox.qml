import Velmor

// Abstract: purchases earn gifts to open one at a time before the event ends. The cells are the gifts' places.
ColumnLayout {
    property int eventId
    property alias objGetReward: foot.claim
    property alias status: foot.status
    property alias heading: heading.text
    default property alias cells: gifts.data

    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Heading { id: heading; Layout.fillWidth: true; elide: Text.ElideRight }
        RowLayout {
            id: timerGroup

            Picture { size: 28; sprite: "icon/clock" }
            Value { id: timer; color: Theme.gold }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        WellRow {
            Layout.fillWidth: true

            Caption { text: qsTr("Bought during the event"); Layout.fillWidth: true; elide: Text.ElideRight }
            Value { id: purchasedCash; color: Theme.goldLight; font.pixelSize: Theme.headingText }
        }
        WellRow {
            Layout.fillWidth: true

            Caption { text: qsTr("Gifts to open"); Layout.fillWidth: true; elide: Text.ElideRight }
            Value { id: numOfGifts; font.pixelSize: Theme.headingText }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.padding

            Caption { text: qsTr("A gift may hold"); Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
            Row { id: gifts; Layout.alignment: Qt.AlignHCenter; spacing: Theme.gap }
        }
    }
    EventTabStatus { id: foot }
}
