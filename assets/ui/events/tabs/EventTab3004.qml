import Velmor

// Banner Day: four milestones of bought diamonds, with no countdown.
ColumnLayout {
    property int eventId: 19

    Node.controller: "EventTab3004"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true

        Value { id: purchasedCash; color: Theme.goldLight }
    }
    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        MilestoneRewardCell { id: reward1; caption: qsTr("Milestone 1"); InventoryItemCell { size: 80 } InventoryItemCell { size: 80 } InventoryItemCell { size: 80 } }
        MilestoneRewardCell { id: reward2; caption: qsTr("Milestone 2"); InventoryItemCell { size: 80 } InventoryItemCell { size: 80 } InventoryItemCell { size: 80 } }
        MilestoneRewardCell { id: reward3; caption: qsTr("Milestone 3"); InventoryItemCell { size: 80 } InventoryItemCell { size: 80 } InventoryItemCell { size: 80 } }
        MilestoneRewardCell { id: reward4; caption: qsTr("Milestone 4"); InventoryItemCell { size: 80 } InventoryItemCell { size: 80 } InventoryItemCell { size: 80 } }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 64

        Button { id: objGetReward; anchors.centerIn: parent; width: 260; main: true; text: qsTr("Claim") }
        Paragraph { id: status; anchors.centerIn: parent; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }
}
