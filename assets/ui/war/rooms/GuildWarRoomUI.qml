import Velmor

// The guild-war rooms, seven a page, over the player's guild and its officers' tools.
Dialog {
    Node.controller: "GuildWarRoomUI"
    title: qsTr("Guild War Rooms")
    dialogWidth: 1180
    dialogHeight: 720

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        // Officers see what their guild brings to a war.
        RowLayout {
            id: objGroupGuild
            spacing: Theme.gap
            visible: false

            Tile { id: guildIcon; size: 64 }
            ColumnLayout {
                spacing: 0

                Value { id: guildName; Layout.preferredWidth: 240; mayElide: true }
                RowLayout { Picture { sprite: "icon/power"; size: 24 } Label { id: guildPower } }
            }
        }
        Spacer {}
        Button { id: objRegister; icon: "icon/flag"; text: qsTr("Open a Room"); main: true }
        Button { id: objSetupTitle; icon: "icon/rank"; text: qsTr("Titles"); visible: false }
        Button { id: objSetupForces; icon: "icon/army"; text: qsTr("War Force"); visible: false }
        Badge { id: objNotifyForces; parent: objSetupForces; visible: false }
        IconButton { id: buttonHelp; icon: "icon/help" }
    }
    Table {
        id: m_tableView
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 92
        spacing: Theme.smallGap

        Template { id: idleCells; GuildWarRoomIdleCell {} }
        Template { id: playingCells; GuildWarRoomPlayingCell {} }
        EmptyNote { id: objEmpty; parent: m_tableView; visible: false; text: qsTr("No guild has opened a war room yet.") }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Spacer {}
        RoundButton { id: buttonPrev; icon: "icon/chevron-left"; size: Theme.touch }
        Value { id: pageText; Layout.minimumWidth: 90; horizontalAlignment: Text.AlignHCenter }
        RoundButton { id: buttonNext; icon: "icon/chevron-right"; size: Theme.touch }
    }
}
