import Velmor

// The month's chest: what it holds, and how many days of purchases are left.
ColumnLayout {
    property int eventId: 12
    property alias objReceive: foot.claim
    property alias rewardStatus: foot.status

    Node.controller: "EventTabPaidRewardMonth"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true

        Heading { text: qsTr("Buy diamonds on enough days of the month"); Layout.fillWidth: true; elide: Text.ElideRight }
        Value { id: remainDays; color: Theme.gold }
        IconButton { id: buttonChestInfo; icon: "icon/info" }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Flow {
            // As wide as the cells it holds, so a short chest sits in the middle and a long one wraps.
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.padding, Math.max(1, visibleChildren.length) * (112 + Theme.gap) - Theme.gap)
            spacing: Theme.gap

            Template { id: itemCells; GiftItemCell { size: 112 } }
        }
    }
    EventTabStatus { id: foot }
}
