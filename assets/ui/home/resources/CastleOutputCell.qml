import Velmor

TapArea {
    id: cell

    Node.controller: "CastleOutputCell"
    implicitWidth: 540
    implicitHeight: 92

    WellRow {
        anchors.fill: parent
        padding: 8
        selected: cell.pressed

        Tile { id: buildingTile; size: cell.height - 16 }
        ColumnLayout {
            spacing: 0

            Heading { id: castleName; Layout.fillWidth: true; font.pixelSize: 24 }
            RowLayout {
                spacing: Theme.gap

                Caption { id: level }
                RowLayout {
                    id: objWorkers
                    spacing: 2

                    Picture { size: 24; sprite: "icon/worker" }
                    Caption { id: workers; Layout.fillWidth: true }
                }
            }
        }
        RowLayout {
            id: objGroupHero
            Layout.fillWidth: false
            spacing: Theme.smallGap

            Picture { id: assignedHero; size: 48 }
            Caption { id: bonusPercent; color: Theme.text }
        }
        Value { id: amount; Layout.minimumWidth: 104; color: Theme.good; horizontalAlignment: Text.AlignRight }
        Picture { size: 20; sprite: "icon/chevron-right" }
    }
}
