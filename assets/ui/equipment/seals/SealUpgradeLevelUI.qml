import Velmor

// Pieces and seals of the bag fed into a seal, and the level they take it to.
Dialog {
    Node.controller: "SealUpgradeLevelUI"
    title: qsTr("Seal Level Up")
    dialogWidth: 1100
    dialogHeight: 660

    RowLayout {
        Layout.fillHeight: true
        spacing: Theme.gap

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 440
            Layout.maximumWidth: 440
            spacing: Theme.smallGap

            EquipmentCellUI { id: equipmentCell; Layout.fillWidth: true; sealLine: false }
            RowLayout {
                Caption { text: qsTr("Level reached") }
                Value { id: upgradedLevel; font.pixelSize: Theme.titleText }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 22

                ProgressBar { id: barExpBonus; anchors.fill: parent; color: Theme.good }
                ProgressBar { id: barExp; anchors.fill: parent }
            }
            WellRow {
                Caption { text: qsTr("Gold") }
                Picture { size: 28; sprite: "icon/gold" }
                Value { id: costGold; Layout.fillWidth: true }
            }
        }
        Table {
            id: m_tableView
            Layout.fillHeight: true
            implicitWidth: columns * (rowHeight + spacing) + gutter
            columns: 4
            rowHeight: 120

            Template { InventoryCell { size: 120; tappable: true } }
            EmptyNote { id: emptyNote; parent: m_tableView; visible: false; text: qsTr("No piece in your bag can be used up.") }
        }
    }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Level Up"); main: true } }
}
