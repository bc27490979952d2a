import Velmor

// The seal that a fusion raised.
Dialog {
    Node.controller: "SealFusionResultUI"
    title: qsTr("Fusion Complete")
    dialogWidth: 620

    EquipmentCellUI { id: equipCell; Layout.fillWidth: true; sealLine: false }
    WellRow {
        Spacer {}
        Caption { text: qsTr("New level cap") }
        Value { id: maxLevel; font.pixelSize: Theme.titleText; color: Theme.good }
        Spacer {}
    }
}
