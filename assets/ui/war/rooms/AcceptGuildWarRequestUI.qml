import Velmor

// Accepts another guild's challenge: its guild and start, and how the two powers compare.
GuildWarPledgeDialog {
    Node.controller: "AcceptGuildWarRequestUI"
    title: qsTr("Accept the Challenge")
    confirmText: qsTr("Accept")

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Tile { id: enemyGuildIcon; size: 72 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Value { id: enemyGuildName; Layout.fillWidth: true; mayElide: true }
            RowLayout {
                Picture { sprite: "icon/power"; size: 24 }
                Label { id: enemyGuildPower }
            }
        }
        Picture { sprite: "icon/clock"; size: 30 }
        Value { id: hourMatch }
        Value { text: ":" }
        Value { id: minMatch }
    }
    Value { id: enemyStatus; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.gold }
}
