import Velmor

MessageDialog {
    readonly property Item textCash: price.label

    Node.controller: "ConfirmCash2UI"

    PriceWell { id: price }
    Toggle { id: toggleNoAskAgain; Layout.alignment: Qt.AlignHCenter; text: qsTr("Do not ask me again") }
    ButtonRow {
        DialogButton { id: buttonCancel; text: qsTr("Cancel") }
        DialogButton { id: buttonConfirm; text: qsTr("Confirm"); main: true }
    }
}
