import Velmor

// One seal: what it gives, its kingdom and extra rows, and every upgrade it can take.
Dialog {
    Node.controller: "SealViewUI"
    title: qsTr("Seal")
    dialogWidth: 1120
    leading: IconButton { id: buttonHelpSeal; icon: "icon/help" }

    component Action: Button { Layout.fillWidth: true; Layout.preferredWidth: 200; implicitHeight: 60 }

    WellRow {
        Picture { id: equipQuality; size: 40 }
        Heading { id: titleName; Layout.fillWidth: true }
        Picture { id: equipKingdom; size: 44 }
        Caption { id: equipKingdomEffect; text: qsTr("Kingdom bonus on a hero of this kingdom") }
    }
    RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 480
            spacing: Theme.smallGap

            EquipmentCellUI { id: equipCell; Layout.fillWidth: true; sealLine: false }
            RowLayout {
                Caption { id: equipmentLevel; Layout.fillWidth: true }
                Caption { id: equipQualityLevel }
                RowLayout {
                    id: objQualityMax
                    Picture { size: 26; sprite: "icon/star" }
                    Caption { text: qsTr("Top quality"); color: Theme.gold }
                }
            }
        }
        WellColumn {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            RowLayout {
                Heading { text: qsTr("Extra rows"); Layout.fillWidth: true }
                IconButton { id: buttonHelpExtra; icon: "icon/help" }
            }
            SealExtraRow { id: subAttribute1; extraIndex: 0; unlockQuality: 3 }
            SealExtraRow { id: subAttribute2; extraIndex: 1; unlockQuality: 4 }
            SealExtraRow { id: subAttribute3; extraIndex: 2; unlockQuality: 5 }
            Button { id: objBtnChangeExtra; Layout.alignment: Qt.AlignRight; text: qsTr("Re-roll rows") }
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 4
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Action { id: objBtnUpgradeLevel; text: qsTr("Level Up") }
        Action { id: objBtnUpgradeQuality; text: qsTr("Quality Up") }
        Action { id: objBtnFusion; text: qsTr("Fusion") }
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            implicitHeight: 60

            Action { id: objBtnEnhance; anchors.fill: parent; text: qsTr("Enchant"); main: true }
            SaleBadge {
                id: badgeSaleOff
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -8

                Value { id: saleOffCuongHoaThach; anchors.centerIn: parent; font.pixelSize: Theme.smallestText }
            }
        }
        Action { id: objBtnChangeKingdom; text: qsTr("Change Kingdom") }
        Action { id: objBtnReplace; text: qsTr("Replace") }
    }
}
