import Velmor

// Combines gems into gems of the next level.
Dialog {
    Node.controller: "LevelUpGemUI"
    title: qsTr("Combine Gems")
    dialogWidth: 940

    RowLayout {
        spacing: Theme.gap

        GemCellUI { id: cellFrom; Layout.fillWidth: true }
        Picture { size: 40; sprite: "icon/arrow-right" }
        GemCellUI { id: cellTo; Layout.fillWidth: true }
    }
    AmountPicker { id: count; icon: "icon/gem"; caption: qsTr("Gems to make") }
    WellRow {
        Caption { text: qsTr("Cost"); Layout.fillWidth: true }
        Picture { size: 32; sprite: "icon/gold" }
        Value { id: costGold }
    }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Combine"); main: true } }
}
