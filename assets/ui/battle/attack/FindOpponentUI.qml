import Velmor

Dialog {
    Node.controller: "FindOpponentUI"
    title: qsTr("Find a Player")
    dialogWidth: 620
    instant: true

    Paragraph { text: qsTr("Enter the user id of the player you are looking for.") }
    Input { id: inputUserId; Layout.fillWidth: true; limit: 40; placeholder: qsTr("User id") }
    ButtonRow { DialogButton { id: buttonConfirm; main: true; text: qsTr("Search"); icon: "icon/search" } }
}
