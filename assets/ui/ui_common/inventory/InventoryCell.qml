import Velmor

SlotCell {
    property alias levelHint: objContent.levelHint

    Node.controller: "InventoryCell"
    filled: objContent.visible
    bare: filled

    EquipmentTile { id: objContent; anchors.fill: parent; visible: false; equipName: detail ? nameLabel : null }
    // Only a picker's first place shows it.
    Template {
        id: unplugPart

        Picture { id: objUnplug; anchors.centerIn: parent; size: parent.width / 2; sprite: "slot/take-off" }
    }
}
