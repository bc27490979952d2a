import Velmor

// Two seals of the same quality and level, used up to raise this one's quality.
Dialog {
    Node.controller: "SealFusionUI"
    title: qsTr("Seal Fusion")
    dialogWidth: 1100
    dialogHeight: 680

    WellRow {
        Spacer {}
        EquipmentTile { id: equipmentCell; size: 110 }
        Picture { id: qualityFrom; size: 44 }
        Picture { size: 40; sprite: "icon/arrow-right" }
        Item {
            implicitWidth: 110
            implicitHeight: 110

            Picture { id: sealBorderQualityTo; anchors.fill: parent }
            Picture { id: sealIconTo; anchors.centerIn: parent; size: 76 }
            Value { id: sealLevelTo; anchors.left: parent.left; anchors.bottom: parent.bottom; anchors.margins: 8 }
            Rectangle {
                id: sealEnchantTo
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                width: sealEnchantLevelTo.implicitWidth + 10
                height: 26
                radius: Theme.radius
                color: Theme.glass

                Value { id: sealEnchantLevelTo; anchors.centerIn: parent; color: Theme.gold }
            }
        }
        Picture { id: qualityTo; size: 44 }
        Spacer {}
        Value { id: numMaterials; font.pixelSize: Theme.titleText }
    }
    Table {
        id: m_tableView
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: columns * (rowHeight + spacing) + gutter
        columns: 7
        rowHeight: 130

        Template { InventoryCell { size: 130; tappable: true } }
        EmptyNote { id: emptyNote; parent: m_tableView; visible: false; text: qsTr("No other seal of this quality and level is in your bag.") }
    }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Fuse"); main: true } }
}
