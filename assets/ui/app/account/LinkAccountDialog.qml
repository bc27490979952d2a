import Velmor

// Abstract: links an outside account, which `service` names.
Dialog {
    id: dialog

    property string service

    Node.controller: "RegisterFBUI"
    title: qsTr("Link Account")
    dialogWidth: 680

    NoteWell {
        id: objLoginFB
        icon: "icon/link"
        heading: dialog.service
        text: qsTr("Link your account to keep your kingdom safe and to rule it from any device.")
    }
    NoteWell {
        id: objRegistered
        visible: false
        icon: "icon/check"
        accent: Theme.jade
        heading: dialog.service
        text: qsTr("Your account is linked, and your kingdom is safe.")
    }
    AccountRewardWell {}
    ButtonRow {
        DialogButton { id: buttonConfirm; text: objRegistered.visible ? qsTr("Claim Gift") : qsTr("Link Account"); main: true }
    }
}
