import Velmor

// Rolls the effects of the open extra rows again; a locked row keeps its effect.
Dialog {
    Node.controller: "SealChangeExtraUI"
    title: qsTr("Re-roll Extra Rows")
    dialogWidth: 820

    RowLayout {
        spacing: Theme.gap

        EquipmentTile { id: cellSeal; size: 120; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            SealRerollRow { id: subAttribute1 }
            SealRerollRow { id: subAttribute2 }
            SealRerollRow { id: subAttribute3 }
        }
    }
    WellRow {
        Spacer {}
        Caption { text: qsTr("Price") }
        Picture { size: 32; sprite: "icon/diamond" }
        Value { id: costCash; font.pixelSize: Theme.titleText }
        Spacer {}
    }
    ButtonRow { DialogButton { id: objBtnConfirm; text: qsTr("Re-roll"); main: true } }
}
