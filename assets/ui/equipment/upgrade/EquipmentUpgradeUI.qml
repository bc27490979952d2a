import Velmor

// One level, or all the way to the cap.
Dialog {
    Node.controller: "EquipmentUpgradeUI"
    title: qsTr("Level Up")
    dialogWidth: 960

    RowLayout {
        spacing: Theme.gap

        EquipmentCellUI { id: cellFrom; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false }
        Picture { size: 40; sprite: "icon/arrow-right" }
        EquipmentCellUI { id: cellMax; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop; sealLine: false }
    }
    RowLayout {
        spacing: Theme.gap

        WellColumn {
            Layout.fillWidth: true

            Caption { text: qsTr("One level"); Layout.alignment: Qt.AlignHCenter }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Picture { size: 32; sprite: "icon/gold" }
                Value { id: cost1 }
            }
            DialogButton { id: buttonOne; text: qsTr("Level up"); Layout.alignment: Qt.AlignHCenter }
        }
        WellColumn {
            Layout.fillWidth: true

            Caption { text: qsTr("Up to the cap"); Layout.alignment: Qt.AlignHCenter }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Picture { size: 32; sprite: "icon/gold" }
                Value { id: costMax }
            }
            DialogButton { id: buttonMax; text: qsTr("Level up fully"); main: true; Layout.alignment: Qt.AlignHCenter }
        }
    }
}
