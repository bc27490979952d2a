import Velmor

// The shared widgets that are only ever parts of other screens.
Panel {
    anchors.fill: parent

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 40

        RowLayout {
            spacing: 40

            Tile { sprite: "Atlas-UI/item67"; RunningReadyItemTimer { id: cooling; anchors.fill: parent } }
            Tile { sprite: "Atlas-UI/item68"; RunningReadyItemTimer { id: ready; anchors.fill: parent } }
            RunningTimerGroup { id: countdown }
            InventoryItemCell { id: speedUp }
            InventoryItemCell { id: manySpeedUps }
            ItemIcon { id: knownItem; itemId: 22 }
            ItemIcon { id: unknownItem; itemId: 5000 }
        }
        RowLayout {
            spacing: 0

            HeroAvatarActiveStatus { id: bonded; Layout.alignment: Qt.AlignTop }
            HeroAvatarActiveStatus { id: missing; Layout.alignment: Qt.AlignTop }
            InputWSA { id: password; isPassword: true; placeHolderText: "Password" }
            RecruitAnimEffect { id: gathering }
            RecruitAnimEffect { id: bursting }
        }
    }
}
