import Velmor

SlotCell {
    // The amount is a gain, and reads with a plus.
    property bool bounty: false
    readonly property Item itemDetail: nameLabel

    Node.controller: "InventoryItemCell"
    filled: itemIcon.visible

    Picture {
        id: itemIcon
        anchors.fill: parent
        anchors.margins: 8

        SlotAmount { id: amount }
    }
}
