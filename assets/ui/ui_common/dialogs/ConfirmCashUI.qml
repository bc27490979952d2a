import Velmor

MessageDialog {
    readonly property Item costItem: priceGroup.picture
    readonly property Item textCash: priceGroup.label

    Node.controller: "ConfirmCashUI"

    PriceWell { id: priceGroup }
    WellRow {
        id: objFree
        visible: false

        Heading { Layout.fillWidth: true; text: qsTr("Free"); color: Theme.good; horizontalAlignment: Text.AlignHCenter }
    }
    ButtonRow {
        DialogButton { id: buttonCancel; text: qsTr("Cancel") }
        DialogButton { id: buttonConfirm; text: qsTr("Confirm"); main: true }
    }
}
