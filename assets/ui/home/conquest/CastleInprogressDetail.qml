import Velmor

// The field before a castle. The spots follow the road, which runs alike in every background.
Item {
    readonly property Item firstCampAttack: firstCamp.attackButton
    readonly property Item castleAttack: enemyTroop

    Node.controller: "CastleInprogressDetail"
    implicitWidth: 820
    implicitHeight: 560
    clip: true

    FullscreenBackground { id: background }

    FieldSpot {
        id: groupBenefit
        at: Qt.point(0.24, 0.43)
        width: 84

        Picture { id: benefitBuilding; anchors.fill: parent }
        FieldPlate { Caption { id: buildingName; color: Theme.gold } }
    }
    FieldSpot {
        at: Qt.point(0.80, 0.33)
        width: 190

        Picture { anchors.fill: parent; sprite: "map/capital6" }
        Button {
            id: enemyTroop
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: qsTr("Attack")
            icon: "icon/battle"
                visible: false
        }
    }
    Item {
        id: troops
        anchors.fill: parent

        CampaignForceTroop { id: firstCamp; at: Qt.point(0.13, 0.79); campType: 0 }
        CampaignForceTroop { at: Qt.point(0.33, 0.74); campType: 1 }
        CampaignForceTroop { at: Qt.point(0.52, 0.62); campType: 2 }
        CampaignForceTroop { at: Qt.point(0.70, 0.57); campType: 3 }
    }

    WellColumn {
        x: Theme.gap
        y: Theme.gap
        width: 350
        spacing: 2
        color: Theme.glass
        border.color: Theme.rim

        Heading { id: castleName; Layout.fillWidth: true; font.pixelSize: Theme.titleText }
        RowLayout {
            spacing: 0

            Caption { Layout.fillWidth: true; text: qsTr("Difficulty") }
            Template { id: diffStars; Picture { size: 22; sprite: "icon/star" } }
        }
        ProgressBar { id: difficultyBar; implicitHeight: 12; color: Theme.vermilion }
    }
    WellRow {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        width: 330
        padding: 8
        color: Theme.glass
        border.color: Theme.rim

        Tile { accent: Theme.vermilion; Picture { id: enemyAvatar; anchors { fill: parent; margins: 2 } } }
        ColumnLayout {
            spacing: 0

            Caption { text: qsTr("Held by"); font.pixelSize: Theme.smallestText }
            Value { id: enemyName; Layout.fillWidth: true }
            RowLayout {
                Picture { size: 24; sprite: "icon/power" }
                Value { id: enemyPower; Layout.fillWidth: true }
            }
        }
    }
}
