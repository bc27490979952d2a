import Velmor

// The day's quests, the progress towards the two chests, and the time left until the next day's quests.
ColumnLayout {
    readonly property Item reward1: buttonReward1.chest
    readonly property Item objReward1Open: buttonReward1.openedChest
    readonly property Item objOpenChest1: buttonReward1.canOpen
    readonly property Item reward2: buttonReward2.chest
    readonly property Item objReward2Open: buttonReward2.openedChest
    readonly property Item objOpenChest2: buttonReward2.canOpen

    Node.controller: "QuestTabDaily"
    anchors.fill: parent
    anchors.margins: Theme.smallGap
    spacing: Theme.smallGap

    WellRow {
        padding: 8
        spacing: Theme.padding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            RowLayout {
                Value { id: progress; Layout.fillWidth: true }
                Picture { size: 28; sprite: "icon/clock" }
                Value { id: refreshTimer }
            }
            ProgressBar { id: progressBar }
        }
        DailyChest { id: buttonReward1 }
        DailyChest { id: buttonReward2 }
    }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 104
        emptyText: qsTr("The day's quests have not arrived yet.")

        Template { DailyQuestCell {} }
    }

    component DailyChest: TapArea {
        property alias chest: closed
        property alias openedChest: opened
        property alias canOpen: ready

        implicitWidth: 84
        implicitHeight: 84

        Picture { id: closed; anchors.fill: parent; sprite: "home/chest" }
        Picture { id: opened; anchors.fill: parent; sprite: "icon/reward"; opacity: 0.6; visible: false }
        Badge { id: ready; visible: false }
    }
}
