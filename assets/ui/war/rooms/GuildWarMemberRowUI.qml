import Velmor

// A member of the chooser: who he is, his standing and presence, and whether he goes to the war.
WellRow {
    Node.controller: "GuildWarMemberRowUI"
    padding: 6
    spacing: Theme.gap

    Item {
        implicitWidth: 76
        implicitHeight: 76

        Tile { id: portraitTile; anchors.fill: parent; size: 76 }
        Picture { id: status; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: -4; size: 24 }
        Picture { id: objPresident; anchors.left: parent.left; anchors.top: parent.top; anchors.margins: -6; size: 28; sprite: "icon/star"; visible: false }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 260
        spacing: 0

        Value { id: memberName; Layout.fillWidth: true; mayElide: true; maximumLineCount: 2 }
        Caption { id: offTime; visible: false }
    }
    Label { id: memberFunc; Layout.preferredWidth: 150; mayElide: true }
    ColumnLayout {
        Layout.preferredWidth: 170
        spacing: 0

        RowLayout { Picture { sprite: "icon/glory"; size: 24 } Label { id: memberGlory; Layout.fillWidth: true } }
        RowLayout { Picture { sprite: "icon/power"; size: 24 } Label { id: memberPower; Layout.fillWidth: true } }
    }
    Toggle { id: toggleSelected }

    readonly property Item leaderImage: portraitTile.picture
}
