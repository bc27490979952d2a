import Velmor

// Rolls the piece's hero-bound effect: what it has, what a roll gave, the options and their price.
Dialog {
    Node.controller: "EquipmentSpecialUpgradeUI"
    title: qsTr("Hero Binding")
    dialogWidth: 1120
    leading: IconButton { id: buttonHelp; icon: "icon/help"; iconSize: 30 }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        WellColumn {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.smallGap

                Heading { id: equipPerLevel; Layout.fillWidth: true; mayElide: true }
                Button { id: btnLevelUp; Picture { size: 28; sprite: "icon/arrow-up" } Label { text: qsTr("Raise") } }
            }
            Caption { id: beforeNone; Layout.fillWidth: true; color: Theme.muted; text: qsTr("No effect is bound to this piece yet.") }
            PerHeroEquipView { id: beforeStat; Layout.fillWidth: true }
        }
        Picture { size: 40; sprite: "icon/arrow-right" }
        WellColumn {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Caption { text: qsTr("Rolled") }
            PerHeroEquipView { id: afterStat; Layout.fillWidth: true }
        }
    }
    WellColumn {
        Layout.fillWidth: true

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Toggle { id: toggleNewHero }
            Label { id: textNewHero; text: qsTr("New hero:") }
            Label { id: selectedHeroName; Layout.fillWidth: true; mayElide: true }
            Button { id: buttonSelectHero; text: qsTr("Choose") }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Toggle { id: toggleKeepHero }
            Label { id: textKeepHero; Layout.fillWidth: true; mayElide: true; text: qsTr("Keep the bound hero") }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Toggle { id: toggleKeepAttrType }
            Label { id: textKeepAttrType; Layout.fillWidth: true; mayElide: true; text: qsTr("Keep the kind of effect") }
            // Entry 0 keeps the kind alone; the other keeps its strength as well.
            Dropdown { id: filterAttrValue; implicitWidth: 300; options: [qsTr("Kind only"), qsTr("Kind and strength")] }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Toggle { id: toogleUseCash }
            Label { id: textUseCash; Layout.fillWidth: true; mayElide: true; text: qsTr("Pay for a sure success") }
        }
    }
    WellRow {
        Layout.fillWidth: true
        spacing: Theme.gap

        Caption { text: qsTr("Needs") }
        Picture { id: imageMaterialUpgrade; size: 48 }
        Value { id: materialCost }
        RowLayout {
            id: costCashLine
            spacing: Theme.smallGap

            Picture { size: 36; sprite: "icon/cash" }
            Value { id: costCash }
        }
        Spacer {}
        Caption { text: qsTr("Success") }
        Value { id: successPercent }
    }
    ButtonRow {
        Item {
            id: objBtnUpgrade
            implicitWidth: buttonUpgrade.implicitWidth
            implicitHeight: buttonUpgrade.implicitHeight
            DialogButton { id: buttonUpgrade; main: true; text: qsTr("Roll") }
        }
        Item {
            id: objConfirmResult
            implicitWidth: buttonKeepOnly.implicitWidth
            implicitHeight: buttonKeepOnly.implicitHeight
            DialogButton { id: buttonKeepOnly; main: true; text: qsTr("Keep") }
        }
        RowLayout {
            id: objGroupButtons
            spacing: Theme.gap

            DialogButton { id: buttonRevert; text: qsTr("Revert") }
            DialogButton { id: buttonKeep; main: true; text: qsTr("Keep") }
        }
    }
}
