import Velmor

// Children are further action buttons.
MessageDialog {
    default property alias actions: btnActions.data

    Node.controller: "MessageActionUI"

    ButtonRow {
        DialogButton { id: btnCancel; text: qsTr("Cancel") }
        RowLayout {
            id: btnActions
            spacing: Theme.padding

            DialogButton { id: firstAction; text: qsTr("OK"); red: true }
        }
    }
}
