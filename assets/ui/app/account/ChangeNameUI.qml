import Velmor

Dialog {
    Node.controller: "ChangeNameUI"
    title: qsTr("Change Name")
    dialogWidth: 640

    NoteWell { icon: "icon/edit"; text: qsTr("Every ruler in the realm will know you by this name.") }
    Input { id: inputName; Layout.fillWidth: true; placeholder: qsTr("New name, 3 to 15 characters") }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Confirm"); main: true } }
}
