import Velmor

// One side of a report: the player and its totals, then a cell for each base.
ColumnLayout {
    property bool isDefender: false

    Node.controller: "BattleReportPlayer"
    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    spacing: Theme.smallGap

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.gap

        Tile { id: portrait; size: 96; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Paragraph { id: leftName; Layout.fillWidth: true }
            Label { id: leftVipLevel; color: Theme.muted; font.pixelSize: Theme.smallText }
        }
    }
    Label { id: leftSoldierReport; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
    Label { id: leftTacticsReport; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
    Label { id: leftMorale; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
    Template { id: leftCellTemplate; BattleReportHeroCell {} }

    property alias leftImage: portrait.picture
}
