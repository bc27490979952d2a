import Velmor

// A hero's tile in a battle: portrait, the troop's own bar and, in front, its power and soldiers.
Rectangle {
    id: tile

    Node.controller: "BattleHero"
    width: 220
    height: 128
    radius: Theme.radius
    color: Theme.panel
    border.color: Theme.rim
    border.width: 2

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        spacing: Theme.smallGap

        Rectangle {
            Layout.preferredWidth: 104
            Layout.preferredHeight: 104
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.goldDark
            border.width: 2

            Picture { id: heroImage; anchors.fill: parent; anchors.margins: 3; scaling: Picture.Cover }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            ProgressBar { id: sliderHP; Layout.fillWidth: true; implicitHeight: 16 }
            ColumnLayout {
                id: details
                visible: false
                spacing: 2

                RowLayout {
                    spacing: 4
                    Picture { size: 24; sprite: "icon/power" }
                    Value { id: heroPower; font.pixelSize: Theme.smallText }
                }
                RowLayout {
                    spacing: 4
                    Picture { id: soldierType; size: 34 }
                }
            }
        }
    }
}
