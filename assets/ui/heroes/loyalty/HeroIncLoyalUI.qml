import Velmor

Dialog {
    Node.controller: "HeroIncLoyalUI"
    title: qsTr("Raise loyalty")
    dialogWidth: 640
    instant: true

    Paragraph { text: qsTr("A loyal hero serves well and never leaves you. Diamonds raise loyalty to the very top; gold raises it to 100.") }
    WellRow {
        Picture { size: 44; sprite: "icon/diamond" }
        Value { id: costCash; Layout.fillWidth: true; color: Theme.gold; font.pixelSize: Theme.titleText }
        DialogButton { id: buttonCash; main: true; text: qsTr("Pay diamonds") }
    }
    WellRow {
        id: objIncFood

        Picture { size: 44; sprite: "icon/gold" }
        Value { id: costFood; Layout.fillWidth: true; font.pixelSize: Theme.titleText }
        DialogButton { id: buttonFood; text: qsTr("Pay gold") }
    }
}
