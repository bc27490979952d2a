import Velmor

// The last single draw of one kind, laid over its card's stage; the reveal plays in its middle.
Item {
    id: stage

    property real stageSize: 240

    width: stageSize
    height: stageSize

    TapArea {
        id: giftAvatar

        readonly property Item picture: tile.picture

        anchors.centerIn: parent
        width: stage.stageSize * 0.7
        height: width
        visible: false

        Tile { id: tile; anchors.fill: parent; size: parent.width; accent: Theme.gold }
    }
    Tile {
        id: giftGoldHolder
        anchors.centerIn: parent
        size: stage.stageSize * 0.6
        sprite: "icon/gold"
        picture.anchors.bottomMargin: height * 0.28
        visible: false

        Value { id: giftGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 } outlined: true }
    }
    Tile {
        id: giftFoodHolder
        anchors.centerIn: parent
        size: stage.stageSize * 0.6
        sprite: "icon/food"
        picture.anchors.bottomMargin: height * 0.28
        visible: false

        Value { id: giftFood; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 } outlined: true }
    }
    // Made at their first draw: most draws are heroes, gold and food.
    Template { id: giftItem; InventoryItemCell { anchors.centerIn: parent; size: stage.stageSize * 0.6 } }
    Template { id: giftGem; InventoryGemCell { anchors.centerIn: parent; size: stage.stageSize * 0.6 } }
    Template { id: giftEquip; InventoryCell { anchors.centerIn: parent; size: stage.stageSize * 0.6 } }
    Item {
        anchors.centerIn: parent

        Template { id: effect; RecruitAnimEffect { anchors.centerIn: parent; width: stage.stageSize * 1.3; height: width } }
    }
}
