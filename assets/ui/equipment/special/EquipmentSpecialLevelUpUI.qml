import Velmor

// One more level of the bound effect: the effect now, at the next level, and the sand it takes.
Dialog {
    Node.controller: "EquipmentSpecialLevelUpUI"
    title: qsTr("Raise the Binding")
    dialogWidth: 960

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        WellColumn {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Heading { id: prevLevel }
            ColumnLayout { id: objGroupBefore; PerHeroEquipView { id: beforeStat } }
        }
        Picture { size: 40; sprite: "icon/arrow-right" }
        WellColumn {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Heading { id: nextLevel }
            Caption { id: objNextMax; Layout.fillWidth: true; color: Theme.muted; text: qsTr("The binding is at its highest level.") }
            ColumnLayout { id: objGroupAfter; PerHeroEquipView { id: afterStat } }
        }
    }
    WellRow {
        id: materialLine
        Layout.fillWidth: true

        Spacer {}
        Caption { text: qsTr("Needs") }
        Picture { id: materialImage; size: 48 }
        Value { id: materialsCost; font.pixelSize: Theme.titleText }
        Spacer {}
    }
    ButtonRow { DialogButton { id: buttonConfirm; main: true; icon: "icon/arrow-up"; text: qsTr("Raise") } }
}
