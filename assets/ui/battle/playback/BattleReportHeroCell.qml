import Velmor

// One troop of a report's side: tap it to see the hero.
Well {
    id: cell

    Node.controller: "BattleReportHeroCell"
    Layout.fillWidth: true
    implicitHeight: 112

    TapArea { id: buttonHero; anchors.fill: parent }
    RowLayout {
        id: objContent
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        spacing: Theme.gap

        HeroDetailCell { id: heroDetail; size: 92 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.smallGap
                Label { id: heroName; Layout.fillWidth: true; font.bold: true; mayElide: true }
                Picture { size: 20; sprite: "icon/power" }
                Value { id: heroPower; font.pixelSize: Theme.smallText }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.smallGap
                Picture { id: heroTactics; size: 26 }
                // Gives way to the figures beside it.
                Label {
                    id: tacticsName
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    font.pixelSize: Theme.smallText
                    mayElide: true
                }
                Picture { id: successfulTactics; size: 20; sprite: "icon/check"; tint: Theme.good }
                Picture { id: failedTactics; size: 20; sprite: "icon/close"; tint: Theme.bad }
                Item { Layout.fillWidth: true }
                Label { id: bonusExp; visible: false; color: Theme.good; font.pixelSize: Theme.smallText }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.smallGap
                Picture { id: soldierType; size: 28 }
                Label { id: soldierNum; font.pixelSize: Theme.smallText }
                Label { id: soldierLevel; color: Theme.muted; font.pixelSize: Theme.smallText }
                Item { Layout.fillWidth: true }
                RowLayout {
                    spacing: 2
                    Picture { size: 20; sprite: "icon/attack" }
                    Value { id: soldierDMG; font.pixelSize: Theme.smallestText }
                }
                RowLayout {
                    spacing: 2
                    Picture { size: 20; sprite: "icon/health" }
                    Value { id: soldierHP; font.pixelSize: Theme.smallestText }
                }
            }
        }
    }
    EmptyNote { id: objEmpty; visible: false; text: qsTr("An empty base") }
    EmptyNote { id: objNoInfo; visible: false; text: qsTr("No word came back from this base") }
}
