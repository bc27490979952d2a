import Velmor

// A good of a bundle: a resource or an item, which is all that bundles hold.
Item {
    id: cell

    property real size: 104

    Node.controller: "GiftItemCell"
    implicitWidth: size
    implicitHeight: size

    GiftResourceCell { id: resourceCell; size: cell.size; visible: false }
    InventoryItemCell { id: itemCell; size: cell.size; visible: false }
}
