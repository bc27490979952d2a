import Velmor

// The seal week's quests, the finished ones first.
ColumnLayout {
    Node.controller: "EventSealTabMain"
    anchors.fill: parent
    spacing: Theme.gap

    SealEventCountdown { id: countdown; Layout.fillWidth: true }
    Table {
        id: table
        rowHeight: 124
        emptyText: qsTr("No quests this week yet.")

        Template { EventSealQuestRow {} }
    }
    property alias eventTimer: countdown.timer
}
