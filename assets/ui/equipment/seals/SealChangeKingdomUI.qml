import Velmor

// Rolls the seal's kingdom again. A seal on a hero of its own kingdom gives more.
Dialog {
    Node.controller: "SealChangeKingdomUI"
    title: qsTr("Change Kingdom")
    dialogWidth: 640

    WellRow {
        Spacer {}
        Caption { text: qsTr("Kingdom of the seal") }
        Picture { id: kingdomIcon; size: 72 }
        Spacer {}
    }
    Paragraph { Layout.fillWidth: true; text: qsTr("The new kingdom is drawn at random. Worn by a hero of its kingdom, a seal's stats grow.") }
    WellRow {
        Spacer {}
        Caption { text: qsTr("Price") }
        Picture { size: 32; sprite: "icon/diamond" }
        Value { id: textCost; font.pixelSize: Theme.titleText }
        Spacer {}
    }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Change"); main: true } }
}
