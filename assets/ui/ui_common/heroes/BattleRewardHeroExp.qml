import Velmor

WellRow {
    Node.controller: "BattleRewardHeroExp"
    implicitWidth: 380
    padding: 8

    HeroDetailCell { id: heroDetail }
    ColumnLayout {
        spacing: 2

        RowLayout {
            Value { id: heroName; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
            Caption { text: qsTr("Level") }
            Value { id: heroLevel }
        }
        ProgressBar { id: heroExpBar; implicitHeight: 14; color: Theme.info }
        RowLayout {
            Value { id: expBonus; color: Theme.info; font.pixelSize: Theme.smallText }
            Spacer {}
            RowLayout {
                Layout.fillWidth: false

                Picture { size: 24; sprite: "icon/loyalty" }
                Value { id: loyal; font.pixelSize: Theme.smallText }
            }
        }
    }
}
