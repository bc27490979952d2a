import Velmor

// One reward of any kind. The part for a kind is made the first time that the cell is given that kind, since most
// cells only ever show one.
Item {
    id: cell

    property real size: 96

    Node.controller: "GiftItemCell"
    implicitWidth: size
    implicitHeight: size

    Template { id: resourceCells; GiftResourceCell { id: resourceCell; size: cell.size } }
    Template { id: itemCells; InventoryItemCell { id: itemCell; size: cell.size } }
    Template { id: gemCells; InventoryGemCell { id: gemCell; size: cell.size } }
    Template { id: equipCells; InventoryCell { id: equipCell; size: cell.size } }
    Template { id: heroCells; GiftHeroTile { id: heroCell; size: cell.size } }
    Template {
        id: randomSeals

        Tile {
            id: randomSeal
            size: cell.size
            quality: 3
            sprite: "icon/seal"

            Heading { anchors { right: parent.right; bottom: parent.bottom; rightMargin: 8 } text: "?"; outlined: true }
        }
    }
}
