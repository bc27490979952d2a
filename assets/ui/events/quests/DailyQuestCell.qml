import Velmor

// One of the day's quests: its progress and what it gives, or the mark that it is claimed.
WellRow {
    Node.controller: "DailyQuestCell"
    padding: 8
    spacing: Theme.padding

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Value { id: title; Layout.fillWidth: true; elide: Text.ElideRight; color: Theme.gold }
        Caption { id: description; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight; font.pixelSize: Theme.smallText }
    }
    RowLayout {
        id: objGroupReward
        spacing: Theme.padding

        QuestRewards { id: rewards; shortPack: true; cellSize: 88 }
        Item {
            implicitWidth: 170
            implicitHeight: Theme.touch

            Button { id: objGetReward; anchors.fill: parent; main: true; text: qsTr("Claim"); visible: false }
            Picture { id: objDone; anchors.right: parent.left; anchors.verticalCenter: parent.verticalCenter; anchors.rightMargin: 2; size: 18; sprite: "icon/check"; tint: Theme.good; visible: false }
            Caption { id: objNotFinished; anchors.centerIn: parent; text: qsTr("In progress"); color: Theme.muted; font.italic: true }
        }
    }
    IconValue { id: objGotReward; icon: "icon/check"; text: qsTr("Claimed"); label.color: Theme.good; visible: false }
}
