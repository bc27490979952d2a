import Velmor

// The achievements, the finished ones first.
Item {
    Node.controller: "QuestTabGoal"
    anchors.fill: parent

    Table {
        id: table
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        rowHeight: 104
        emptyText: qsTr("Every achievement is won.")

        Template { GoalQuestCell {} }
    }
}
