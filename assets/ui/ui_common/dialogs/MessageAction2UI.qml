import Velmor

MessageActionUI {
    dialogWidth: 800

    DialogButton { id: secondAction; text: qsTr("OK") }
}
