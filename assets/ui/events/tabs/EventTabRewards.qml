import Velmor

// The plain lists of rewards: the event's own title, its rewards, and the claim or the status.
ColumnLayout {
    property alias btnReceive: foot.claim
    property alias receiveStatus: foot.status

    Node.controller: "EventTabRewards"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        id: m_cellTitleNewbie
        Node.controller: "EventNewbieTitleCell"
        Layout.fillWidth: true
        visible: false

        Heading { text: qsTr("Supplies for a new lord"); Layout.fillWidth: true; elide: Text.ElideRight }
        Value { id: currentCount; color: Theme.goldLight }
        Picture { size: 28; sprite: "icon/clock" }
        Value { id: nextRewardTimer; color: Theme.gold }
    }
    WellRow {
        id: m_cellTitleUseCash
        Layout.fillWidth: true
        visible: false

        Heading { text: qsTr("Spend diamonds each day for a gift"); Layout.fillWidth: true; elide: Text.ElideRight }
    }
    WellRow {
        id: m_cellTitleVip
        Layout.fillWidth: true
        visible: false

        Heading { text: qsTr("A gift each day for your VIP level"); Layout.fillWidth: true; elide: Text.ElideRight }
    }
    WellRow {
        id: m_cellTitleLogin
        Layout.fillWidth: true
        visible: false

        Heading { text: qsTr("Log in on days in a row"); Layout.fillWidth: true; elide: Text.ElideRight }
        Value { id: count; color: Theme.goldLight }
    }
    WellRow {
        id: m_cellWeekLogin
        Layout.fillWidth: true
        visible: false

        Heading { text: qsTr("Check in each day of the week"); Layout.fillWidth: true; elide: Text.ElideRight }
    }
    Table {
        id: m_tableView
        rowHeight: 96

        Template { EventRewardsCell {} }
    }
    EventTabStatus { id: foot }
}
