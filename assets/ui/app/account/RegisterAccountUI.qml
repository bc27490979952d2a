import Velmor

Dialog {
    Node.controller: "RegisterAccountUI"
    title: qsTr("E-mail Login")
    dialogWidth: 700

    AccountForm {
        id: objGroupSignUp

        Label { text: qsTr("E-mail address"); color: Theme.muted }
        Input { id: createAcc; Layout.fillWidth: true }
        Label { text: qsTr("New password"); color: Theme.muted }
        Input { id: createPass; Layout.fillWidth: true; password: true }
        Label { text: qsTr("Repeat password"); color: Theme.muted }
        Input { id: createPass2; Layout.fillWidth: true; password: true }
    }
    NoteWell {
        id: objRegistered
        visible: false
        icon: "icon/check"
        accent: Theme.jade
        text: qsTr("Your account is linked, and your kingdom is safe.")
    }
    AccountRewardWell { giftId: 2 }
    ButtonRow {
        DialogButton { id: buttonCreate; text: objRegistered.visible ? qsTr("Claim Gift") : qsTr("Link Account"); main: true }
    }
}
