import Velmor

// The current chapter: its quests, then what the whole chapter gives.
ColumnLayout {
    Node.controller: "QuestTabNewBie"
    anchors.fill: parent
    anchors.margins: Theme.smallGap
    spacing: Theme.smallGap

    WellRow {
        padding: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Heading { id: chapterName; Layout.fillWidth: true; elide: Text.ElideRight }
            Caption { id: textRewards; text: qsTr("Finish the chapter's quests to earn its reward."); color: Theme.muted; font.pixelSize: Theme.smallText }
        }
        RowLayout {
            spacing: Theme.smallGap
            Template { id: gifts; GiftItemCell { size: 72 } }
        }
        Button { id: objGetChapterRewards; main: true; text: qsTr("Claim the chapter"); visible: false }
    }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 104

        Template { MainQuestCell {} }
    }
}
