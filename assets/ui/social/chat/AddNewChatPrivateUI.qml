import Velmor

// Asks for another player's id. The friends window's invitations are variants of it.
Dialog {
    property alias note: noteWell.text
    property alias noteIcon: noteWell.icon

    Node.controller: "AddNewChatPrivateUI"
    title: qsTr("Private Chat")
    dialogWidth: 680

    NoteWell {
        id: noteWell
        icon: "icon/chat"
        text: qsTr("Enter the id of the player you want to talk to. It is shown under their name.")
    }
    Input { id: inputUserId; Layout.fillWidth: true; placeholder: qsTr("Player id"); limit: 32 }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Confirm"); main: true } }
}
