import Velmor

// One attempt at the next enchant level: its chance, its costs and the optional charms.
Dialog {
    Node.controller: "SealEnchantUI"
    title: qsTr("Enchant Seal")
    dialogWidth: 1000

    component Cost: WellRow {
        property alias icon: picture
        Picture { id: picture; size: 44 }
    }

    RowLayout {
        spacing: Theme.gap

        EquipmentCellUI { id: cellFrom; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false }
        Picture { size: 40; sprite: "icon/arrow-right" }
        EquipmentCellUI { id: cellTo; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false }
    }
    RowLayout {
        Heading { id: successRate; Layout.fillWidth: true }
        RowLayout {
            id: objEventPromotionBonusRate
            Picture { size: 32; sprite: "icon/event" }
            Caption { text: qsTr("Event bonus"); color: Theme.gold }
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.smallGap

        WellRow {
            Layout.fillWidth: true
            Picture { id: iconCuongHoaThach; size: 44 }
            Value { id: costCuongHoaThach; Layout.fillWidth: true }
            SaleBadge { id: badgeSaleOff; Value { id: percentSaleOff; anchors.centerIn: parent; font.pixelSize: Theme.smallestText } }
        }
        WellRow {
            Layout.fillWidth: true
            Picture { size: 40; sprite: "icon/gold" }
            Value { id: costGold; Layout.fillWidth: true }
        }
        RowLayout {
            Toggle { id: toggleBinhAn; label.text: qsTr("Add a safety charm") }
            RowLayout {
                id: lineBinhAn
                Picture { id: iconBinhAn; size: 40 }
                Value { id: costBinhAn }
            }
        }
        RowLayout {
            Toggle { id: toggleTinhThiet; label.text: qsTr("Add refined iron") }
            RowLayout {
                id: lineTinhThiet
                Picture { id: iconTinhThiet; size: 40 }
                Value { id: costTinhThiet }
            }
        }
    }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("Enchant"); main: true } }
}
