import Velmor

// The next quality, and the higher level cap that comes with it.
Dialog {
    Node.controller: "EquipmentStepUI"
    title: qsTr("Refine Quality")
    dialogWidth: 960

    WellRow {
        Spacer {}
        Picture { id: qualityFrom; size: 48 }
        Caption { text: qsTr("Level cap") }
        Value { id: levelMaxFrom }
        Picture { size: 36; sprite: "icon/arrow-right" }
        Picture { id: qualityTo; size: 48 }
        Caption { text: qsTr("Level cap") }
        Value { id: levelMaxTo; color: Theme.good }
        Spacer {}
    }
    RowLayout {
        spacing: Theme.gap

        EquipmentCellUI { id: cellFrom; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false }
        Picture { size: 40; sprite: "icon/arrow-right" }
        EquipmentCellUI { id: cellTo; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false }
    }
    MaterialWell { id: materialRow }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Refine"); main: true } }
}
