import Velmor

Dialog {
    Node.controller: "EquipmentMakeHoleUI"
    title: qsTr("Cut a Socket")
    dialogWidth: 640

    Paragraph { horizontalAlignment: Text.AlignHCenter; text: qsTr("Cut a new gem socket into this piece?") }
    MaterialWell { id: materialRow }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Cut"); main: true } }
}
