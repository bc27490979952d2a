import Velmor

// The hero tab of the detail screen. Hidden until its tab is chosen.
Item {
    id: tab

    component Attribute: IconValue {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        iconSize: 26
        label.font.pixelSize: Theme.smallText
    }
    component Fact: RowLayout {
        property alias caption: factCaption.text
        default property alias content: factValue.data

        Layout.fillWidth: true
        Layout.preferredHeight: 40
        spacing: Theme.smallGap
        Caption { id: factCaption; Layout.preferredWidth: 96; color: Theme.muted }
        RowLayout { id: factValue; Layout.fillWidth: true; spacing: Theme.smallGap }
    }
    component Help: IconButton {
        property int helpId
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        icon: "icon/help"
        iconSize: 26
    }
    component Slot: HeroEquipmentSlot {
        property int slotCode
        size: 84
    }

    Node.controller: "HeroDetailTabHero"
    visible: false

    readonly property Item giapchien: giapchienStat.label
    readonly property Item sinhluc: sinhlucStat.label
    readonly property Item chienphap: chienphapStat.label
    readonly property Item muuluoc: muuluocStat.label
    readonly property Item chinhxac: chinhxacStat.label
    readonly property Item netranh: netranhStat.label
    readonly property Item khangchienphap: khangchienphapStat.label
    readonly property Item khangmuuluoc: khangmuuluocStat.label
    readonly property Item binhluc: binhlucStat.label
    readonly property Item intelligence: intelligenceStat.label
    readonly property Item strength: strengthStat.label
    readonly property Item agility: agilityStat.label
    readonly property Item soldiers: soldiersStat.label
    readonly property Item power: powerStat.label
    property list<Item> helpButtons: [helpLevel, helpStats]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        // The portrait, with kingdom, stars, level and experience over it.
        Well {
            Layout.preferredWidth: 280
            Layout.fillHeight: true
            clip: true

            Picture { id: image; anchors.fill: parent; anchors.margins: 2; scaling: Picture.Cover }
            TapArea {
                id: buttonKingdom
                anchors { left: parent.left; top: parent.top; margins: Theme.smallGap }
                width: Theme.touch
                height: Theme.touch

                Picture { id: kingdomIcon; anchors.centerIn: parent; size: 44 }
            }
            Row {
                id: objGroupRare
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
                spacing: 2

                Template { id: objStars; Picture { id: star; size: 26; sprite: "icon/star" } }
            }
            Face {
                anchors { right: parent.right; top: parent.top; margins: Theme.smallGap }
                width: Theme.touch
                height: Theme.touch
                base: Theme.glass
                Help { id: helpLevel; anchors.centerIn: parent; helpId: 220 }
            }
            Face {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap }
                height: levelColumn.implicitHeight + 2 * Theme.smallGap
                base: Theme.glass

                ColumnLayout {
                    id: levelColumn
                    anchors.fill: parent
                    anchors.margins: Theme.smallGap
                    spacing: 2

                    RowLayout {
                        spacing: Theme.smallGap
                        Caption { text: qsTr("Level"); color: Theme.text }
                        Value { id: level; font.pixelSize: Theme.headingText }
                        Spacer {}
                        IconButton { id: objIncExp; icon: "icon/plus" }
                    }
                    ProgressBar { id: expBar; Layout.fillWidth: true; height: 10; color: Theme.info }
                    Value { id: exp; Layout.fillWidth: true; font.pixelSize: Theme.smallestText; horizontalAlignment: Text.AlignHCenter }
                    Button {
                        id: objReborn
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.smallGap
                        icon: "icon/upgrade"

                        Value { id: rebornLevel; text: qsTr("Rebirth at level {0}"); font.pixelSize: Theme.smallText }
                    }
                    Face {
                        id: objRebornMax
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.touch
                        Layout.topMargin: Theme.smallGap
                        base: Theme.bronze

                        Heading { anchors.centerIn: parent; text: qsTr("Fully reborn"); color: Theme.goldLight; font.pixelSize: Theme.smallText }
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.smallGap

            RowLayout {
                Attribute { id: powerStat; icon: "icon/power"; label.font.pixelSize: Theme.headingText }
                Help { id: helpStats; helpId: 221 }
            }
            Well {
                Layout.fillWidth: true
                implicitHeight: statsGrid.implicitHeight + 2 * Theme.smallGap

                GridLayout {
                    id: statsGrid
                    anchors.fill: parent
                    anchors.margins: Theme.smallGap
                    columns: 2

                    Attribute { id: strengthStat; icon: "attribute/1" }
                    Attribute { id: intelligenceStat; icon: "attribute/3" }
                    Attribute { id: agilityStat; icon: "attribute/2" }
                    Attribute { id: soldiersStat; icon: "attribute/4" }
                }
            }
            Well {
                Layout.fillWidth: true
                implicitHeight: attributesGrid.implicitHeight + 2 * Theme.smallGap

                GridLayout {
                    id: attributesGrid
                    anchors.fill: parent
                    anchors.margins: Theme.smallGap
                    columns: 3

                    Attribute { id: giapchienStat; icon: "attribute/12" }
                    Attribute { id: sinhlucStat; icon: "attribute/5" }
                    Attribute { id: chienphapStat; icon: "attribute/10" }
                    Attribute { id: muuluocStat; icon: "attribute/11" }
                    Attribute { id: chinhxacStat; icon: "attribute/7" }
                    Attribute { id: netranhStat; icon: "attribute/6" }
                    Attribute { id: khangchienphapStat; icon: "attribute/8" }
                    Attribute { id: khangmuuluocStat; icon: "attribute/9" }
                    Attribute { id: binhlucStat; icon: "attribute/14" }
                }
            }
            Fact {
                caption: qsTr("Age")
                Value { id: age }
                IconButton { id: objAgeRetire; Layout.preferredHeight: 40; icon: "icon/hourglass"; iconSize: 26 }
            }
            Fact {
                caption: qsTr("Loyalty")
                Value { id: loyal }
                IconButton { id: objLoyalInc; Layout.preferredHeight: 40; icon: "icon/plus"; iconSize: 26 }
            }
            Fact {
                caption: qsTr("Title")
                TapArea {
                    id: buttonTitle
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40

                    Value { id: title; anchors.verticalCenter: parent.verticalCenter; width: parent.width; mayElide: true }
                    Value { id: titleNone; anchors.verticalCenter: parent.verticalCenter; text: qsTr("None"); color: Theme.muted }
                }
            }
            Fact {
                caption: qsTr("Castle")
                Value { id: city; Layout.fillWidth: true; mayElide: true }
            }
            Fact {
                caption: qsTr("Post")
                Value { id: heroFunction; Layout.fillWidth: true; mayElide: true }
                Value { id: funcNone; text: qsTr("None"); color: Theme.muted }
            }
            Spacer {}
        }
        // The six pieces around the seal, and the buttons that change them all.
        Well {
            Layout.preferredWidth: slotGrid.implicitWidth + 2 * Theme.gap
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gap

                GridLayout {
                    id: slotGrid
                    Layout.alignment: Qt.AlignHCenter
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gap

                    Slot { id: slotHelmet; slotCode: 0 }
                    Slot { id: slotArmor; slotCode: 1 }
                    Slot { id: slotWeapon; slotCode: 2 }
                    Slot { id: slotRiding; slotCode: 3 }
                    Slot { id: slotGloves; slotCode: 4 }
                    Slot { id: slotBoots; slotCode: 5 }
                }
                Slot { id: slotSeal; Layout.alignment: Qt.AlignHCenter; slotCode: 6; emptyIcon: "icon/seal" }
                Spacer {}
                ColumnLayout {
                    id: objGroupFastEquip
                    Layout.fillWidth: true
                    spacing: Theme.smallGap

                    Button { id: buttonFastEquip; Layout.fillWidth: true; icon: "icon/equipment"; text: qsTr("Equip best") }
                    Button { id: buttonTakeOff; Layout.fillWidth: true; icon: "icon/minus"; text: qsTr("Take off all") }
                }
            }
        }
    }
}
