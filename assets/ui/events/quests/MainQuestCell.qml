import Velmor

// A main or chapter quest: what to do, what it gives, and its claim once done.
WellRow {
    Node.controller: "MainQuestCell"
    padding: 8
    spacing: Theme.padding

    Tile {
        size: 72
        Picture { id: questType; anchors.fill: parent; anchors.margins: 10 }
        Picture { id: objDone; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: -4; size: 28; sprite: "icon/check"; tint: Theme.good; visible: false }
        Picture { id: objNewbieGuide; anchors.right: parent.right; anchors.bottom: parent.bottom; size: 26; sprite: "icon/pointer"; visible: false }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Value { id: title; Layout.fillWidth: true; elide: Text.ElideRight; color: Theme.gold }
        Caption { id: description; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight; font.pixelSize: Theme.smallText }
    }
    QuestRewards { id: rewards; cellSize: 88 }
    Item {
        implicitWidth: 170
        implicitHeight: Theme.touch

        Button { id: objGetReward; anchors.fill: parent; main: true; text: qsTr("Claim"); visible: false }
        Caption { id: objNotFinished; anchors.centerIn: parent; text: qsTr("In progress"); color: Theme.muted; font.italic: true }
    }
}
