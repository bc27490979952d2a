import Velmor

// A duel: both sides, the score and the winner once fought, the reports, and the player's own morale.
RowLayout {
    readonly property Item winnerLeader: winnerTile.picture

    Node.controller: "ArenaDuelRow"
    spacing: Theme.smallGap

    ArenaWarriorDuel { id: warriorA; Layout.fillWidth: true; Layout.preferredWidth: 1; Layout.minimumWidth: 330 }
    ColumnLayout {
        id: middle
        Layout.preferredWidth: 210
        spacing: 2

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.smallGap

            Value { id: numWinA; font.pixelSize: Theme.headingText; color: Theme.gold; visible: false }
            Heading { text: qsTr("vs") }
            Value { id: numWinB; font.pixelSize: Theme.headingText; color: Theme.gold; visible: false }
        }
        RowLayout {
            id: winnerPanel
            Layout.alignment: Qt.AlignHCenter
            spacing: 4
            visible: false

            Item {
                implicitWidth: 44
                implicitHeight: 44

                Tile { id: winnerTile; anchors.fill: parent; size: 44 }
                Picture { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: -6; size: 22; sprite: "icon/trophy" }
            }
            Caption { id: winnerName; Layout.maximumWidth: 150; mayElide: true; maximumLineCount: 2; font.pixelSize: Theme.smallestText }
        }
        RowLayout {
            id: resultActivatedMorale
            Layout.alignment: Qt.AlignHCenter
            visible: false

            Picture { sprite: "icon/morale"; size: 20 }
            Caption { id: resultMoraleBonusHP; font.pixelSize: Theme.smallestText }
            Caption { id: resultMoraleBonusATK; font.pixelSize: Theme.smallestText }
        }
        RowLayout {
            id: groupMyMorale
            Layout.alignment: Qt.AlignHCenter
            visible: false

            Button { id: btnActivateMyMorale; icon: "icon/morale"; text: qsTr("Morale") }
            Picture { id: objActivated; sprite: "icon/check"; size: 24; visible: false }
            ColumnLayout {
                spacing: 0

                Caption { id: myMoraleBonusHP; font.pixelSize: Theme.smallestText }
                Caption { id: myMoraleBonusATK; font.pixelSize: Theme.smallestText }
            }
        }
        // Kept within the column: a long caption shrinks rather than run under the second side.
        Button { id: btnReports; Layout.alignment: Qt.AlignHCenter; Layout.maximumWidth: middle.Layout.preferredWidth; icon: "icon/report"; text: qsTr("Reports") }
    }
    ArenaWarriorDuel { id: warriorB; Layout.fillWidth: true; Layout.preferredWidth: 1; Layout.minimumWidth: 330; mirrored: true }
}
