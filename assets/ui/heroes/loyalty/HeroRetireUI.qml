import Velmor

Dialog {
    Node.controller: "HeroRetireUI"
    title: qsTr("Retire")
    dialogWidth: 760

    WellRow {
        spacing: Theme.padding

        HeroDetailCell { id: heroDetail; size: 112 }
        ColumnLayout {
            spacing: Theme.smallGap

            Heading { id: heroName; Layout.fillWidth: true }
            Paragraph {
                id: heroTalk
                Layout.fillWidth: true
                font.italic: true
                text: qsTr("I have served you through many years, my lord. Let me spend the ones left to me at home.")
            }
        }
    }
    Caption { text: qsTr("The hero leaves you these on going home:") }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.smallGap

        Template { id: itemSample; InventoryItemCell {} }
    }
    ButtonRow {
        DialogButton { id: buttonRemove; text: qsTr("Release all") }
        DialogButton { id: buttonRetire; red: true; text: qsTr("Send home") }
    }
}
