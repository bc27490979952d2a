import Velmor

// The seal's next quality, with its higher level cap and what it takes.
Dialog {
    Node.controller: "SealUpgradeQualityUI"
    title: qsTr("Seal Quality Up")
    dialogWidth: 960

    WellRow {
        Spacer {}
        Picture { id: qualityFrom; size: 48 }
        Caption { text: qsTr("Level cap") }
        Value { id: maxLevelFrom }
        Picture { size: 36; sprite: "icon/arrow-right" }
        Picture { id: qualityTo; size: 48 }
        Caption { text: qsTr("Level cap") }
        Value { id: maxLevelTo; color: Theme.good }
        Spacer {}
    }
    RowLayout {
        spacing: Theme.gap

        EquipmentCellUI { id: cellFrom; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false }
        Picture { size: 40; sprite: "icon/arrow-right" }
        EquipmentCellUI { id: cellTo; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false }
    }
    WellRow {
        Spacer {}
        Caption { text: qsTr("Needs") }
        Picture { id: anthachItem; size: 56 }
        Value { id: textCostAnThach; font.pixelSize: Theme.titleText }
        Picture { size: 36; sprite: "icon/gold" }
        Value { id: textCostGold; font.pixelSize: Theme.titleText }
        Spacer {}
    }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Raise Quality"); main: true } }
}
