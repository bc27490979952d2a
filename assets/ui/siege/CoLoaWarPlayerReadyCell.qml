import Velmor

// A waiting player: the place in the queue, the warlord, the name over the id, and the power.
WellRow {
    Node.controller: "CoLoaWarPlayerReadyCell"
    Layout.preferredWidth: 1
    padding: 6
    spacing: Theme.smallGap

    Value { id: number; Layout.preferredWidth: 36; horizontalAlignment: Text.AlignHCenter }
    Tile { id: portrait; size: 72 }
    Label { id: leaderName; Layout.fillWidth: true; mayElide: true; maximumLineCount: 2; font.pixelSize: Theme.smallText }
    RowLayout {
        Picture { sprite: "icon/power"; size: 24 }
        Value { id: power; Layout.preferredWidth: 100; mayElide: true }
    }

    readonly property Item leaderImage: portrait.picture
}
