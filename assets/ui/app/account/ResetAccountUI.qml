import Velmor

Dialog {
    Node.controller: "ResetAccountUI"
    title: qsTr("Reset Account")
    dialogWidth: 720

    NoteWell {
        icon: "icon/warning"
        accent: Theme.bad
        heading: qsTr("This cannot be undone")
        text: qsTr("Your castles, heroes and army will be lost, and you will begin again with a new kingdom.")
    }
    AccountForm {
        Label { text: qsTr("Type RESET to confirm"); color: Theme.muted }
        Input { id: inputConfirm; Layout.fillWidth: true }
    }
    PriceWell { id: objCost }
    WellRow {
        id: objFree
        visible: false

        Heading { Layout.alignment: Qt.AlignHCenter; text: qsTr("Free"); color: Theme.good }
    }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Reset Account"); red: true } }
}
