import Velmor

TapArea {
    id: cell

    readonly property list<Item> groupViews: [viewFunction, viewEquipment, viewStats, viewSkill]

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

                        // One slot for each piece, in the order of their types.
                        Template { id: equipSlots; HeroEquipmentSlot { size: 64 } }
                    }
                    Item {
                        id: viewStats
                        anchors.fill: parent
                        visible: false

                        Template { id: statsView; HeroListStats { anchors.fill: parent } }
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
                            Template { id: chienphapSlots; HeroListTacticSlot {} }
                            Spacer {}
                            Picture { size: 26; sprite: "icon/research" }
                            Template { id: muuluocSlots; HeroListTacticSlot {} }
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
}
