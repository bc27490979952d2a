import Velmor

// Abstract: a daily gift over several days, with its picture, the days so far, and the claim or the status.
ColumnLayout {
    property int eventId
    property alias btnReceive: foot.claim
    property alias receiveStatus: foot.status
    property alias heading: heading.text
    default property alias gifts: giftRow.data

    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true

        Heading { id: heading; Layout.fillWidth: true; elide: Text.ElideRight }
        Value { id: daysCount; color: Theme.gold }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout { id: giftRow; anchors.centerIn: parent; spacing: 3 * Theme.padding }
    }
    EventTabStatus { id: foot }
}
