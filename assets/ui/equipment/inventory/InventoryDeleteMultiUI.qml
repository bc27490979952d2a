import Velmor

// How many of a gem or an item to throw away.
Dialog {
    Node.controller: "InventoryDeleteMultiUI"
    dialogWidth: 720
    instant: true

    Paragraph { id: message; Layout.fillWidth: true }
    AmountPicker { id: count; icon: "icon/delete"; caption: qsTr("Amount") }
    ButtonRow { DialogButton { id: buttonConfirm; red: true } }
}
