import Velmor

// The siege's rankings: guilds, attackers and defenders of the room.
Dialog {
    Node.controller: "CoLoaWarRankUI"
    title: qsTr("Siege Ranking")
    dialogWidth: 1040
    dialogHeight: 680

    TabBar {
        Tab { id: toggleTopGuild; icon: "icon/guild"; text: qsTr("Guilds") }
        Tab { id: toggleTopMemberAtk; icon: "icon/attack"; text: qsTr("Attackers") }
        Tab { id: toggleTopMemberDef; icon: "icon/defence"; text: qsTr("Defenders") }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: m_tableView
            anchors { fill: parent; margins: Theme.smallGap }
            rowHeight: 88
            spacing: Theme.smallGap

            Template { id: guildRow; GuildRow {} }
            Template { id: memberRow; GuildWarTopRow {} }
        }
        EmptyNote { id: objEmpty; visible: false; text: qsTr("Nobody has scored in this siege yet.") }
    }
}
