import Velmor

// A member in the war-title list: who he is, his role and his title, and the officer's edit button.
WellRow {
    Node.controller: "GuildWarTitleRow"
    padding: 6
    spacing: Theme.gap

    Tile { id: portraitTile; size: 76 }
    Value { id: memberName; Layout.fillWidth: true; Layout.preferredWidth: 260; mayElide: true; maximumLineCount: 2 }
    Label { id: memberFunc; Layout.preferredWidth: 150; mayElide: true }
    RowLayout {
        Layout.preferredWidth: 170
        Picture { sprite: "icon/power"; size: 24 }
        Label { id: memberPower; Layout.fillWidth: true }
    }
    Value { id: memberTitle; Layout.preferredWidth: 230; mayElide: true; color: Theme.gold }
    IconButton { id: buttonEdit; icon: "icon/edit" }

    readonly property Item leaderImage: portraitTile.picture
}
