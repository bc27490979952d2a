import Velmor

// A member's place in the donation ranking: rank, portrait, name, role and the points earned.
WellRow {
    Node.controller: "GuildMemberDonateCell"
    padding: 6
    spacing: Theme.gap

    Picture {
        id: rankBg
        size: 64
        Value { id: rank; anchors.centerIn: parent; outlined: true }
    }
    Item {
        implicitWidth: 76
        implicitHeight: 76

        Tile { id: portraitTile; anchors.fill: parent; size: 76 }
        Picture { id: objPresident; anchors.left: parent.left; anchors.top: parent.top; anchors.margins: -6; size: 28; sprite: "icon/star"; visible: false }
    }
    // The name takes what the fixed columns leave, whatever its length, so that the columns line up row to row.
    Value { id: memberName; Layout.fillWidth: true; Layout.preferredWidth: 0; mayElide: true; maximumLineCount: 2 }
    Label { id: func; Layout.preferredWidth: 170; Layout.maximumWidth: 170; mayElide: true }
    RowLayout {
        Layout.preferredWidth: 190
        Layout.maximumWidth: 190
        Picture { sprite: "icon/guild"; size: 28 }
        Value { id: points; Layout.fillWidth: true }
    }

    readonly property Item portrait: portraitTile.picture
}
