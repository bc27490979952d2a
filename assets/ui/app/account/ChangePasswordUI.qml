import Velmor

Dialog {
    Node.controller: "ChangePasswordUI"
    title: qsTr("Change Password")
    dialogWidth: 700

    NoteWell { icon: "icon/key"; text: qsTr("Choose a password that you use nowhere else, and tell it to nobody.") }
    AccountForm {
        Label { text: qsTr("Current password"); color: Theme.muted }
        Input { id: oldPass; Layout.fillWidth: true; password: true }
        Label { text: qsTr("New password"); color: Theme.muted }
        Input { id: newPass; Layout.fillWidth: true; password: true }
        Label { text: qsTr("Repeat password"); color: Theme.muted }
        Input { id: confirmPass; Layout.fillWidth: true; password: true }
    }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Confirm"); main: true } }
}
