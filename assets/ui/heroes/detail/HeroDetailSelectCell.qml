import Velmor

TapArea {
    id: cell

    property bool selected: false

    Node.controller: "HeroDetailSelectCell"
    implicitWidth: 200
    implicitHeight: 96

    Well {
        anchors.fill: parent
        selected: cell.selected || cell.pressed

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            spacing: 8

            HeroDetailCell { id: heroDetail; size: 80 }
            ColumnLayout {
                spacing: 2

                Picture { id: statType; size: 28 }
                Value { id: statValue; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
            }
        }
    }
}
