import Velmor

Dialog {
    Node.controller: "HeroRemovePropertiesUI"
    title: qsTr("Release from duty")

    Paragraph { id: textConfirm }
    WellRow {
        spacing: Theme.padding

        HeroDetailCell { id: heroDetail; size: 112 }
        Paragraph { id: textProperties }
    }
    ButtonRow {
        DialogButton { id: buttonCancel; text: qsTr("Cancel") }
        DialogButton { id: buttonConfirm; main: true; text: qsTr("Release all") }
    }
}
