import Velmor

// Opens an empty extra row of a seal; the server gives it its effect.
Dialog {
    Node.controller: "SealUnlockExtraUI"
    title: qsTr("Open Extra Row")
    dialogWidth: 600

    Paragraph { Layout.fillWidth: true; text: qsTr("Open this row? It gets an effect at random, which can be rolled again later.") }
    WellRow {
        Spacer {}
        Picture { size: 32; sprite: "icon/gold" }
        Value { id: costGold; font.pixelSize: Theme.titleText }
        Spacer {}
    }
    ButtonRow {
        DialogButton { id: buttonCancel; text: qsTr("Cancel") }
        DialogButton { id: buttonConfirm; text: qsTr("Open"); main: true }
    }
}
