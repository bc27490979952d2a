import Velmor

TapArea {
    id: cell

    readonly property list<Item> groupViews: [viewFunction, viewEquipment, viewStats, viewSkill]
    readonly property list<Item> equipSlots: [slotHelmet, slotArmor, slotWeapon, slotRiding, slotGloves, slotBoots]
    readonly property list<Item> chienphapSlots: [cp0, cp1, cp2]
    readonly property list<Item> muuluocSlots: [ml0, ml1, ml2]
    readonly property list<Item> chienphapIcons: [cp0.icon, cp1.icon, cp2.icon]
    readonly property list<Item> muuluocIcons: [ml0.icon, ml1.icon, ml2.icon]
    readonly property list<Item> chienphapAdd: [cp0.add, cp1.add, cp2.add]
    readonly property list<Item> muuluocAdd: [ml0.add, ml1.add, ml2.add]

    Node.controller: "HeroListCell"
    implicitWidth: 600
    implicitHeight: 156

    Well {
        anchors.fill: parent
        anchors.margins: 3
        selected: cell.pressed

        RowLayout {
            id: objContent
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            spacing: Theme.gap

            HeroDetailCell { id: heroDetail; size: 112; Layout.alignment: Qt.AlignVCenter }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 4

                RowLayout {
                    spacing: Theme.smallGap

                    Picture { id: kingdom; size: 28 }
                    Value { id: nameLeft; Layout.fillWidth: true; mayElide: true }
                    Picture { id: statType; size: 28 }
                    Value { id: statValue; color: Theme.gold }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        id: viewFunction
                        anchors.fill: parent
                        spacing: 2

                        RowLayout {
                            Picture { size: 24; sprite: "icon/rank" }
                            Label { id: funcLeft; Layout.fillWidth: true; mayElide: true; font.pixelSize: Theme.smallText }
                            Label { id: objfuncEmptyLeft; Layout.fillWidth: true; text: qsTr("No post"); color: Theme.muted; font.pixelSize: Theme.smallText }
                        }
                        RowLayout {
                            Picture { size: 24; sprite: "icon/castle" }
                            Label { id: cityLeft; Layout.fillWidth: true; mayElide: true; font.pixelSize: Theme.smallText }
                        }
                        RowLayout {
                            Picture { size: 24; sprite: "icon/clock" }
                            Label { id: jobLeft; Layout.fillWidth: true; mayElide: true; font.pixelSize: Theme.smallText }
                            Label { id: objJobEmptyLeft; Layout.fillWidth: true; text: qsTr("Free for duty"); color: Theme.muted; font.pixelSize: Theme.smallText }
                        }
                    }
                    RowLayout {
                        id: viewEquipment
                        anchors.fill: parent
                        visible: false
                        spacing: 2
                        // Changed from the hero's own screen, not from here.
                        opacity: 0.6

                        EquipSlot { id: slotHelmet; emptyIcon: "icon/equipment" }
                        EquipSlot { id: slotArmor }
                        EquipSlot { id: slotWeapon }
                        EquipSlot { id: slotRiding }
                        EquipSlot { id: slotGloves }
                        EquipSlot { id: slotBoots }
                    }
                    GridLayout {
                        id: viewStats
                        anchors.fill: parent
                        visible: false
                        columns: 3
                        columnSpacing: Theme.smallGap
                        rowSpacing: 0

                        Stat { caption: qsTr("Int."); Value { id: statIntel; font.pixelSize: Theme.smallText } }
                        Stat { caption: qsTr("Str."); Value { id: statStrength; font.pixelSize: Theme.smallText } }
                        Stat { caption: qsTr("Agi."); Value { id: statAgility; font.pixelSize: Theme.smallText } }
                        Stat { caption: qsTr("Troops"); Value { id: statSoldier; font.pixelSize: Theme.smallText } }
                        Stat {
                            caption: qsTr("Age")

                            Value { id: statAge; font.pixelSize: Theme.smallText }
                            Face {
                                id: objRetire
                                implicitWidth: retireLabel.implicitWidth + 10
                                implicitHeight: 22
                                base: Theme.vermilion
                                border.width: 1
                                visible: false

                                Value { id: retireLabel; anchors.centerIn: parent; text: qsTr("Old"); font.pixelSize: Theme.smallestText }
                            }
                        }
                        Stat {
                            caption: qsTr("Loyalty")

                            Value { id: statLoyal; font.pixelSize: Theme.smallText }
                            RoundButton { id: objLoyalInc; icon: "icon/plus"; size: 40 }
                        }
                    }
                    ColumnLayout {
                        id: viewSkill
                        anchors.fill: parent
                        visible: false
                        spacing: 2

                        RowLayout {
                            spacing: Theme.smallGap

                            Picture { id: skillIcon; size: 30 }
                            Value { id: skillName; font.pixelSize: Theme.smallText; mayElide: true; Layout.maximumWidth: 300 }
                            Value { id: skillLevel; font.pixelSize: Theme.smallText; Layout.fillWidth: true }
                        }
                        RowLayout {
                            spacing: 4

                            Picture { size: 26; sprite: "icon/attack" }
                            TacticSlot { id: cp0 }
                            TacticSlot { id: cp1 }
                            TacticSlot { id: cp2 }
                            Spacer {}
                            Picture { size: 26; sprite: "icon/research" }
                            TacticSlot { id: ml0 }
                            TacticSlot { id: ml1 }
                            TacticSlot { id: ml2 }
                        }
                    }
                }
            }
        }
        Label {
            id: textEmpty
            anchors.centerIn: parent
            visible: false
            text: qsTr("No hero")
            color: Theme.muted
        }
    }

    // The roster only shows the pieces; they are changed elsewhere.
    component EquipSlot: HeroEquipmentSlot { size: 64; tappable: false }
    component Stat: RowLayout {
        property alias caption: captionLabel.text

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 4

        Caption { id: captionLabel; font.pixelSize: Theme.smallestText }
    }
    component TacticSlot: TapArea {
        readonly property alias icon: iconPicture
        readonly property alias add: addMarker

        implicitWidth: 54
        implicitHeight: 54

        Well { anchors.fill: parent; selected: parent.pressed }
        Picture { id: iconPicture; anchors.fill: parent; anchors.margins: 4 }
        Picture { id: addMarker; anchors.centerIn: parent; size: 24; sprite: "icon/plus"; opacity: 0.7 }
    }
}
