import Velmor

// The main line. The toggle decides whether the home screen suggests one of these quests.
ColumnLayout {
    Node.controller: "QuestTabMain"
    anchors.fill: parent
    anchors.margins: Theme.smallGap
    spacing: Theme.smallGap

    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 104
        emptyText: qsTr("Every main quest is done. New ones come as your kingdom grows.")

        Template { MainQuestCell {} }
    }
    RowLayout {
        Layout.leftMargin: Theme.gap
        spacing: Theme.gap

        Toggle { id: suggestQuest; text: qsTr("Suggest a quest on the home screen") }
    }
}
