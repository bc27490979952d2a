import Velmor

SlotCell {
    property alias levelHint: objContent.levelHint

    Node.controller: "InventoryCell"
    filled: objContent.visible
    bare: filled

    EquipmentTile { id: objContent; anchors.fill: parent; visible: false; equipName: detail ? nameLabel : null }
    Picture { id: objUnplug; anchors.centerIn: parent; size: parent.width / 2; visible: false; sprite: "slot/take-off" }
}
