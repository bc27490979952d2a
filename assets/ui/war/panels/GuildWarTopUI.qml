import Velmor

// Both sides of the war, each member by the merit earned in it.
Dialog {
    Node.controller: "GuildWarTopUI"
    title: qsTr("War Ranking")
    dialogWidth: 1040
    dialogHeight: 700

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Picture { id: guildIcon; size: 52 }
        TabBar {
            Layout.fillWidth: true
            Tab { id: toogleMyGuild; text: qsTr("Our Side"); checked: true }
            Tab { id: toggleEnemyGuild; text: qsTr("Enemy") }
        }
        Picture { id: enemyIcon; size: 52 }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: table
            anchors.fill: parent
            rowHeight: 88
            spacing: Theme.smallGap

            Template { GuildWarTopRow {} }
        }
        EmptyNote { id: emptyNote; text: qsTr("No member of this side has earned merit yet."); visible: false }
    }
}
