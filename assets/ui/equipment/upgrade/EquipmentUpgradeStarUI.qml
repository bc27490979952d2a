import Velmor

// One more star, and what each level then adds.
Dialog {
    Node.controller: "EquipmentStepUI"
    title: qsTr("Add a Star")
    dialogWidth: 960

    RowLayout {
        spacing: Theme.gap

        EquipmentCellUI { id: cellFrom; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false }
        Picture { size: 40; sprite: "icon/arrow-right" }
        EquipmentCellUI { id: cellTo; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false }
    }
    Caption { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: qsTr("Growth with each level") }
    MaterialWell { id: materialRow }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Add a star"); main: true } }
}
