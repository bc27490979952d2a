import Velmor

// Asks before an offer is bought: what it holds, and its price before and now.
Dialog {
    Node.controller: "ConfirmBuySaleOffUI"
    title: qsTr("Buy this offer?")
    dialogWidth: 760

    WellRow {
        spacing: Theme.padding

        SaleoffItemCell { id: itemCell; tappable: false }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.smallGap

            Heading { id: itemName; Layout.fillWidth: true; wrapMode: Text.WordWrap; maximumLineCount: 2 }
            Paragraph { id: itemDescription; Layout.fillWidth: true; color: Theme.muted }
        }
    }
    ButtonRow { DialogButton { id: buttonBuy; text: qsTr("Buy"); main: true } }
}
