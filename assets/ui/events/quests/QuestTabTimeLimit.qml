import Velmor

// A timed line's offer: start one quest with a hero, buy off the wait, or renew the offer early.
Item {
    Node.controller: "QuestTabTimeLimit"
    anchors.fill: parent

    ColumnLayout {
        id: objContent
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        spacing: Theme.smallGap

        Table {
            id: table
            Layout.fillWidth: true
            Layout.fillHeight: true
            rowHeight: 104
            emptyText: qsTr("No quests are on offer. Renew the offer, or wait for the next one.")

            Template { TimeLimitQuestCell {} }
        }
        RowLayout {
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            spacing: Theme.gap

            Picture { size: 28; sprite: "icon/refresh" }
            Caption { text: qsTr("New quests in") }
            Value { id: timeRefresh }
            Spacer {}
            Button {
                id: buttonSkip
                color: Theme.azure
                text: qsTr("Finish now")
                visible: false
            }
            Button {
                id: buttonRefresh
                text: qsTr("Renew")

                Picture { size: 26; sprite: "icon/diamond"; visible: costCash.visible }
                Value { id: costCash }
                Value { id: costFree; color: Theme.good; visible: false }
            }
        }
    }
    ColumnLayout {
        id: objLockedNotify
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.padding
        spacing: Theme.gap
        visible: false

        Picture { Layout.alignment: Qt.AlignHCenter; size: 64; sprite: "icon/lock" }
        Paragraph {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: qsTr("Guild quests open once you have joined a guild.")
        }
    }
}
