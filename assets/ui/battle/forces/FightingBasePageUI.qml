import Velmor

// One base: the ground, the hero, the tactic and the soldiers.
ColumnLayout {
    readonly property Item terrain: terrainTile.picture

    Node.controller: "FightingBasePageUI"
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap

        Tile { id: terrainTile; size: 64 }
        ColumnLayout {
            spacing: 0

            Heading { id: baseName; color: Theme.gold }
            Caption { id: terrainName }
        }
        Spacer {}
        Value { id: bonusSoldier; font.pixelSize: Theme.smallText }
    }
    HeroAssignDetail { id: heroExecute; compact: true; emptyText: qsTr("Pick a hero to lead this base.") }
    Well {
        Layout.fillWidth: true
        implicitHeight: tacticRow.implicitHeight + 2 * Theme.gap

        RowLayout {
            id: tacticRow
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Button {
                id: buttonTactic
                implicitWidth: 64
                implicitHeight: 64
                Picture { id: chienphapIcon; size: 44 }
            }
            ColumnLayout {
                spacing: 0

                Caption { text: qsTr("Tactic"); color: Theme.muted }
                Paragraph { id: chienphap; Layout.fillWidth: true; font.pixelSize: Theme.smallText; maximumLineCount: 2; elide: Text.ElideRight }
            }
        }
    }
    Well {
        Layout.fillWidth: true
        implicitHeight: soldierColumn.implicitHeight + 2 * Theme.gap

        ColumnLayout {
            id: soldierColumn
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.smallGap

            RowLayout {
                spacing: Theme.gap

                Button {
                    id: buttonSoldier
                    implicitWidth: 64
                    implicitHeight: 64
                    Picture { id: soldierType; size: 44 }
                }
                ColumnLayout {
                    spacing: 0

                    Value { id: soldierName }
                    RowLayout {
                        Caption { text: qsTr("Available"); color: Theme.muted }
                        Value { id: soldierNumMax; color: Theme.muted }
                    }
                }
            }
            AmountPicker { id: inputSoldiers; caption: qsTr("Soldiers"); icon: "icon/army" }
        }
    }
}
