import Velmor

// The detail tab: the hero's slots, the piece with its sockets, its set and binding, and a row of actions.
ColumnLayout {
    component Action: Button { Layout.fillWidth: true; Layout.preferredWidth: 1 }
    component Lock: Picture { size: 24; visible: false; sprite: "icon/lock" }
    component Slot: HeroEquipmentSlot { size: 76 }

    Node.controller: "EquipmentDetailUI"
    spacing: Theme.gap

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        Well {
            id: objGroupEquipments
            Layout.preferredWidth: slotGrid.implicitWidth + 2 * Theme.gap
            Layout.fillHeight: true
            visible: false

            GridLayout {
                id: slotGrid
                anchors.centerIn: parent
                columns: 1
                rowSpacing: Theme.smallGap

                Slot { id: slotHelmet }
                Slot { id: slotArmor }
                Slot { id: slotGloves }
                Slot { id: slotWeapon }
                Slot { id: slotBoots }
                Slot { id: slotRiding }
            }
            // Lies over the slot of the piece shown.
            Rectangle {
                id: objArrowSelect
                visible: false
                color: "transparent"
                radius: Theme.radius
                border.color: Theme.goldLight
                border.width: 4
            }
        }
        WellColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.smallGap

            Heading { id: titleName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
            EquipmentCellUI { id: equipCell; Layout.fillWidth: true; sealLine: false }
            RowLayout {
                spacing: Theme.smallGap

                Picture { id: equipQuality; size: 34 }
                Caption { id: equipQualityLevel; Layout.fillWidth: true; Layout.preferredWidth: 150 }
                Caption { id: objQualityMax; Layout.fillWidth: true; text: qsTr("Highest quality"); color: Theme.gold }
                IconButton { id: buttonQualityInfo; icon: "icon/info"; iconSize: 28 }
                Value { id: equipmentLevel }
            }
            Divider {}
            RowLayout {
                spacing: Theme.smallGap

                Caption { text: qsTr("Sockets"); color: Theme.gold }
                Lock { id: placeGemLocked }
                Caption { id: objGems; Layout.fillWidth: true; text: qsTr("Each gem adds its effect."); color: Theme.muted }
                Caption {
                    id: objGemNone
                    Layout.fillWidth: true
                    text: qsTr("No gem is set.")
                    color: Theme.muted
                    font.italic: true
                    mayElide: true
                }
            }
            RowLayout {
                spacing: Theme.smallGap

                GemSocket { id: socket1; Layout.fillWidth: true }
                GemSocket { id: socket2; Layout.fillWidth: true }
                GemSocket { id: socket3; Layout.fillWidth: true }
            }
            Spacer { vertical: true }
        }
        WellColumn {
            Layout.preferredWidth: 360
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: 4

            Heading { id: equipSetName; Layout.fillWidth: true; mayElide: true }
            Paragraph { id: equipSetAll; font.pixelSize: 18 }
            Paragraph { id: equipSetEffect; font.pixelSize: 18; color: Theme.muted }
            Divider {}
            Caption { text: qsTr("Hero binding"); color: Theme.gold }
            Caption { id: objHeroNone; Layout.fillWidth: true; text: qsTr("Not bound to a hero."); font.italic: true }
            ColumnLayout {
                id: objHeroEquip
                Layout.fillWidth: true
                visible: false

                Value { id: equipPerfectLevel }
                PerHeroEquipView { id: equipPerHeroDetail; Layout.fillWidth: true }
            }
            Spacer { vertical: true }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.smallGap

        Action { id: objButtonUpgradeLevel; icon: "icon/upgrade"; text: qsTr("Level up"); Lock { id: upgradeLevelLocked } }
        Action { id: objButtonUpgradeStar; icon: "icon/star"; text: qsTr("Stars"); Lock { id: upgradeStarLocked } }
        Action { id: objButtonEnhance; icon: "icon/rank"; text: qsTr("Quality"); Lock { id: enhanceLocked } }
        Action { id: objButtonLimitBreak; icon: "icon/power"; text: qsTr("Limit break"); Lock { id: limitBreakLocked } }
        Action { id: objButtonHeroUpgrade; icon: "icon/hero"; text: qsTr("Binding"); Lock { id: upgradeHeroLocked } }
        Action { id: objButtonReplace; icon: "slot/change"; text: qsTr("Replace") }
        Action {
            id: buttonSell
            main: true
            icon: "icon/gold"
            text: qsTr("Sell")
            visible: false

            Caption { id: objSellRequireLevel; text: qsTr("From level 10"); visible: false }
        }
        Action {
            id: objButtonBuy
            main: true
            icon: "icon/diamond"
            text: qsTr("Buy")
            visible: false

            Value { id: marketPrice }
        }
    }
}
