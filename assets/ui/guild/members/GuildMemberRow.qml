import Velmor

// A member: portrait and presence, name and id, role, glory and power, and what the player may do with him.
WellRow {
    Node.controller: "GuildMemberRow"
    padding: 6
    spacing: Theme.gap

    Item {
        implicitWidth: 76
        implicitHeight: 76

        Tile { id: portraitTile; anchors.fill: parent; size: 76 }
        Picture { id: onlineState; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: -4; size: 24 }
        Picture { id: objPresident; anchors.left: parent.left; anchors.top: parent.top; anchors.margins: -6; size: 28; sprite: "icon/star"; visible: false }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 260
        spacing: 0

        Value { id: memberName; Layout.fillWidth: true; mayElide: true; maximumLineCount: 2 }
        Caption { id: offlineTime; visible: false }
    }
    Label { id: func; Layout.preferredWidth: 150; mayElide: true }
    ColumnLayout {
        Layout.preferredWidth: 170
        spacing: 0

        RowLayout { Picture { sprite: "icon/glory"; size: 24 } Label { id: glory; Layout.fillWidth: true } }
        RowLayout { Picture { sprite: "icon/power"; size: 24 } Label { id: power; Layout.fillWidth: true } }
    }
    // The same room on every row, whichever of them it shows.
    Item {
        implicitWidth: 3 * Theme.touch + 2 * Theme.smallGap
        implicitHeight: Theme.touch

        RowLayout {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.smallGap

            IconButton { id: btnChat; icon: "icon/chat" }
            IconButton { id: btnMail; icon: "icon/mail" }
            IconButton { id: objEditFunc; icon: "icon/edit"; visible: false }
        }
    }

    readonly property Item portrait: portraitTile.picture
}
