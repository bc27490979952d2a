import Velmor

// A room that waits for a guild to accept its challenge.
WellRow {
    Node.controller: "GuildWarRoomIdleCell"
    padding: 6
    spacing: Theme.gap

    Tile { id: guildIcon; size: 72 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Value { id: guildName; Layout.fillWidth: true; mayElide: true }
        RowLayout { Picture { sprite: "icon/power"; size: 24 } Label { id: guildPower } }
    }
    RowLayout {
        Layout.preferredWidth: 150
        Picture { sprite: "icon/clock"; size: 26 }
        Value { id: guildTimer }
    }
    Button {
        id: buttonAction
        Layout.minimumWidth: 190
        main: true

        Value { id: buttonText }
    }
}
