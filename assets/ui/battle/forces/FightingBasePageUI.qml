import Velmor

// One base: the ground, the hero, the tactic and the soldiers.
ColumnLayout {
    readonly property Item terrain: terrainTile.picture

    Node.controller: "FightingBasePageUI"
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap

        Tile { id: terrainTile; size: 52 }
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
        implicitHeight: choiceRow.implicitHeight + 2 * Theme.smallGap

        RowLayout {
            id: choiceRow
            anchors { fill: parent; margins: Theme.smallGap }
            spacing: Theme.gap

            Button {
                id: buttonTactic
                implicitWidth: 60
                implicitHeight: 60
                Picture { id: chienphapIcon; size: 42 }
            }
            ColumnLayout {
                Layout.preferredWidth: 1
                spacing: 0

                Caption { text: qsTr("Tactic"); color: Theme.muted }
                Paragraph { id: chienphap; font.pixelSize: Theme.smallestText }
            }
            Button {
                id: buttonSoldier
                implicitWidth: 60
                implicitHeight: 60
                Picture { id: soldierType; size: 42 }
            }
            ColumnLayout {
                Layout.preferredWidth: 1
                spacing: 0

                Value { id: soldierName; Layout.fillWidth: true; elide: Text.ElideRight; font.pixelSize: Theme.smallText }
                // The count reads as the part of a fraction: a caption before it would read "Available /760".
                Value { id: soldierNumMax; color: Theme.muted; font.pixelSize: Theme.smallText }
            }
        }
    }
    AmountPicker { id: inputSoldiers; caption: qsTr("Soldiers"); icon: "icon/army" }
}
