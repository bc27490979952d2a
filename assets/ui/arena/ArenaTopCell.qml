import Velmor

// A leaderboard row: portrait, name and id, championships.
WellRow {
    readonly property Item leaderImage: leaderTile.picture

    Node.controller: "ArenaTopCell"
    padding: 6
    spacing: Theme.gap

    Tile { id: leaderTile; size: 64 }
    Value { id: leaderName; Layout.fillWidth: true; mayElide: true; maximumLineCount: 2 }
    Picture { sprite: "icon/trophy"; size: 26 }
    Value { id: winCount; Layout.preferredWidth: 110; color: Theme.gold; horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10 }
}
