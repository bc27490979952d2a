import Velmor

// A guild registered to storm the citadel: banner, name, power and attack strength.
WellRow {
    Node.controller: "CoLoaWarRegisteredGuildCell"
    padding: 6
    spacing: Theme.gap

    Tile { id: guildIcon; size: 64 }
    Value { id: guildName; Layout.fillWidth: true; mayElide: true }
    RowLayout {
        Picture { sprite: "icon/power"; size: 26 }
        Label { id: guildPower; Layout.preferredWidth: 130; mayElide: true }
    }
    RowLayout {
        Picture { sprite: "icon/attack"; size: 26 }
        Label { id: guildStrong; Layout.preferredWidth: 90; mayElide: true }
    }
}
