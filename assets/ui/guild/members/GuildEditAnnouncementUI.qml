import Velmor

// The president's word to the guild.
Dialog {
    Node.controller: "GuildEditAnnouncementUI"
    title: qsTr("Announcement")
    dialogWidth: 760

    TextBox { id: inputContent; Layout.fillWidth: true; implicitHeight: 220; placeholder: qsTr("What every member reads first") }
    ButtonRow { DialogButton { id: buttonSend; text: qsTr("Publish"); main: true } }
}
