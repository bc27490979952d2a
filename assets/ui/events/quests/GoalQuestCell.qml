import Velmor

// An achievement: the counter against the target, and the items, gems and pieces that it gives.
WellRow {
    Node.controller: "GoalQuestCell"
    padding: 8
    spacing: Theme.padding

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Value { id: title; Layout.fillWidth: true; elide: Text.ElideRight; color: Theme.gold }
        Caption { id: description; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight; font.pixelSize: Theme.smallText }
        ProgressBar {
            id: progressBar
            Layout.maximumWidth: 420

            Value { id: progress; anchors.centerIn: parent; font.pixelSize: Theme.smallestText }
        }
    }
    RowLayout {
        Layout.preferredWidth: 4 * 88 + 3 * Theme.smallGap
        layoutDirection: Qt.RightToLeft
        spacing: Theme.smallGap

        RowLayout {
            id: items
            spacing: Theme.smallGap
            InventoryItemCell { size: 88; visible: false }
            InventoryItemCell { size: 88; visible: false }
        }
        RowLayout {
            id: gems
            spacing: Theme.smallGap
            InventoryGemCell { size: 88; visible: false }
        }
        RowLayout {
            id: equipments
            spacing: Theme.smallGap
            InventoryCell { size: 88; visible: false }
        }
    }
    Item {
        implicitWidth: 170
        implicitHeight: Theme.touch

        Button { id: objGetReward; anchors.fill: parent; main: true; text: qsTr("Claim"); visible: false }
        Picture { id: objDone; anchors.right: parent.left; anchors.verticalCenter: parent.verticalCenter; anchors.rightMargin: 2; size: 18; sprite: "icon/check"; tint: Theme.good; visible: false }
        Caption { id: objNotFinished; anchors.centerIn: parent; text: qsTr("In progress"); color: Theme.muted; font.italic: true }
    }
}
