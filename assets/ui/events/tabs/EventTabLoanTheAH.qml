import Velmor

// Three milestones of purchases: what each gives, how far the player is, and the claim or the status.
ColumnLayout {
    property int eventId: 22

    Node.controller: "EventTabLoanTheAH"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Caption { text: qsTr("Bought during the event") }
        Value { id: purchasedCash; color: Theme.goldLight; font.pixelSize: Theme.headingText }
        Spacer {}
        RowLayout {
            id: timerGroup

            Picture { size: 28; sprite: "icon/clock" }
            Value { id: timer; color: Theme.gold }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        MilestoneRewardCell { id: reward1; caption: qsTr("Milestone 1"); GiftItemCell { size: 88 } GiftItemCell { size: 88 } GiftItemCell { size: 88 } }
        MilestoneRewardCell { id: reward2; caption: qsTr("Milestone 2"); GiftItemCell { size: 88 } GiftItemCell { size: 88 } GiftItemCell { size: 88 } }
        MilestoneRewardCell { id: reward3; caption: qsTr("Milestone 3"); GiftItemCell { size: 88 } GiftItemCell { size: 88 } GiftItemCell { size: 88 } }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 64

        Button { id: objGetReward; anchors.centerIn: parent; width: 260; main: true; text: qsTr("Claim") }
        Paragraph { id: status; anchors.centerIn: parent; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }
}
