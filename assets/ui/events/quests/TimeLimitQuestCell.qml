import Velmor

// A timed quest on offer, with its start button while the line is free and the line's countdown while it is busy.
WellRow {
    Node.controller: "TimeLimitQuestCell"
    padding: 8
    spacing: Theme.padding

    TimeLimitQuestText { id: text }
    Item {
        implicitWidth: 170
        implicitHeight: Theme.touch

        Button { id: objDoQuest; anchors.fill: parent; main: true; text: qsTr("Start") }
        RowLayout {
            id: runningBox
            anchors.centerIn: parent
            spacing: Theme.smallGap
            visible: false

            Picture { size: 28; sprite: "icon/clock" }
            Value { id: runningTimer; color: Theme.caution }
        }
    }
}
