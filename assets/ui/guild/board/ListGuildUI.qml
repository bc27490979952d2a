import Velmor

// Every guild of the realm, for a player who already has one.
Dialog {
    Node.controller: "ListGuildUI"
    title: qsTr("All Guilds")
    dialogWidth: 1000
    dialogHeight: 700

    GuildListUI { id: content; viewOnly: true; Layout.fillWidth: true; Layout.fillHeight: true }
}
