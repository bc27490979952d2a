import Velmor

// How friends work.
Dialog {
    Node.controller: "FriendHelpUI"
    title: qsTr("Friends")
    dialogWidth: 760

    Paragraph {
        Layout.fillWidth: true
        text: qsTr("Invite a player by their id, or tap their name in the chat. Once they accept, you can talk in private and write to each other from this list.")
    }
    Paragraph {
        Layout.fillWidth: true
        text: qsTr("A green dot shows a friend who is playing now; the others show how long ago they left.")
    }
}
