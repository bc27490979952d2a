import Velmor

// How war titles work.
Dialog {
    Node.controller: "GuildWarTitleHelpUI"
    title: qsTr("War Titles")
    dialogWidth: 760

    Paragraph {
        Layout.fillWidth: true
        text: qsTr("Officers give each title to one member. The War Leader and the officers beside him strike harder in the guild war, and the War Leader and his seconds may mark cells on the war map for the guild to take.")
    }
    Paragraph {
        Layout.fillWidth: true
        text: qsTr("Giving a title to another member takes it from its holder. Members without a title fight as warriors.")
    }
}
