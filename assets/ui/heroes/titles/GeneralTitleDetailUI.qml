import Velmor

Dialog {
    Node.controller: "GeneralTitleDetailUI"
    title: qsTr("Warlord titles")
    dialogWidth: 1000

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        GeneralTitleDetail { id: fromTitle }
        Picture { id: objLine; size: 44; sprite: "icon/arrow-right" }
        GeneralTitleDetail { id: toTitle }
    }
}
