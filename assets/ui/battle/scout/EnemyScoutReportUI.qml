import Velmor

// Another player's scouts looked over the player's castle.
ScoutReportBase {
    Node.controller: "ScoutEnemyReportUI"

    Paragraph {
        Layout.fillWidth: true
        text: qsTr("Spies of this lord were seen about your walls. What they learned went back with them: raise your own spy level to hide more.")
        color: Theme.muted
    }
}
