import Velmor

// One gift of the petal time line: how many petals it asks for, what it holds, and the receive button.
Dialog {
    Node.controller: "TetFlowerTimeLineGiftUI"
    title: qsTr("Petal gift")
    dialogWidth: 640
    instant: true

    Paragraph { id: textInfo; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Template { id: cellSample; GiftItemCell { size: 112 } }
    }
    ButtonRow { DialogButton { id: buttonReceive; text: qsTr("Receive"); main: true } }
}
