import Velmor

// A guild of the board or of a ranking: banner, rank, name and figures. Its variants add what may be done with it.
WellRow {
    default property alias actions: actionSlot.data

    Node.controller: "GuildRow"
    padding: 6
    spacing: Theme.gap

    Item {
        implicitWidth: 64
        implicitHeight: 64

        Picture { id: rankBg; anchors.fill: parent }
        Value { id: rank; anchors.centerIn: parent; width: parent.width - 8; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.headingText; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10 }
    }
    Tile { id: guildIcon; size: 72; picture.anchors.margins: 4 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Value { id: guildName; Layout.fillWidth: true; mayElide: true }
        RowLayout {
            spacing: Theme.gap

            Picture { sprite: "icon/glory"; size: 26 }
            Label { id: glory; Layout.preferredWidth: 170 }
            Picture { sprite: "icon/friends"; size: 26 }
            Label { id: members }
        }
    }
    RowLayout { id: actionSlot; spacing: Theme.smallGap }
}
