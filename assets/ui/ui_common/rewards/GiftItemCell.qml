import Velmor

// One reward of any kind.
Item {
    id: cell

    property real size: 96

    Node.controller: "GiftItemCell"
    implicitWidth: size
    implicitHeight: size

    GiftResourceCell { id: resourceCell; size: cell.size; visible: false }
    InventoryItemCell { id: itemCell; size: cell.size; visible: false }
    InventoryGemCell { id: gemCell; size: cell.size; visible: false }
    InventoryCell { id: equipCell; size: cell.size; visible: false }
    GiftHeroTile { id: heroCell; size: cell.size; visible: false }
    Tile {
        id: randomSeal
        size: cell.size
        quality: 3
        sprite: "icon/seal"
        visible: false

        Heading { anchors { right: parent.right; bottom: parent.bottom; rightMargin: 8 } text: "?"; outlined: true }
    }
}
