import Velmor

// A room that both guilds are in: host against client, its start and its watchers.
WellRow {
    Node.controller: "GuildWarRoomPlayingCell"
    padding: 6
    spacing: Theme.gap

    Tile { id: hostIcon; size: 64 }
    Value { id: hostName; Layout.fillWidth: true; Layout.preferredWidth: 200; mayElide: true }
    ColumnLayout {
        spacing: 0
        Layout.preferredWidth: 130

        Picture { id: matchStatus; size: 40; Layout.alignment: Qt.AlignHCenter }
        Value { id: matchTimer; Layout.alignment: Qt.AlignHCenter }
    }
    Value { id: clientName; Layout.fillWidth: true; Layout.preferredWidth: 200; mayElide: true; horizontalAlignment: Text.AlignRight }
    Tile { id: clientIcon; size: 64 }
    RowLayout {
        Layout.preferredWidth: 100
        Picture { sprite: "icon/friends"; size: 24 }
        Label { id: numOfViewers }
    }
    // One of the two shows, in the same room.
    Item {
        implicitWidth: 150
        implicitHeight: Theme.touch

        Button { id: buttonEnter; anchors.fill: parent; text: qsTr("Enter"); main: true; visible: false }
        Button { id: buttonView; anchors.fill: parent; text: qsTr("Spectate"); visible: false }
    }
}
