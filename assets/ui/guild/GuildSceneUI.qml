import Velmor

// The guild state's screen: the board for a player without a guild, else the player's own guild.
Dialog {
    Node.controller: "GuildSceneUI"
    title: qsTr("Guild")
    dialogWidth: 1256
    dialogHeight: 700
    padding: 14
    instant: true
    keepInstance: true
    tutorial: TutorialClickUI { regionRects: [buttonClose] }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        // Only the side that the player's guild calls for is made.
        Template { id: boardPart; GuildListUI { id: tabGuildList; anchors.fill: parent } }
        Template { id: guildPart; GuildUI { id: tabGuild; anchors.fill: parent } }
    }
}
