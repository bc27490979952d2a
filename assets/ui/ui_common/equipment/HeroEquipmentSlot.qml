import Velmor

SlotCell {
    // Tells what belongs in the slot while it is free.
    property alias emptyIcon: objNone.sprite

    Node.controller: "HeroEquipmentSlot"
    tappable: true
    filled: cellEquip.visible
    bare: filled

    Picture { id: objNone; anchors.centerIn: parent; size: parent.width * 0.6; opacity: 0.2; sprite: "icon/equipment" }
    Picture { id: objSealLocked; anchors.centerIn: parent; size: parent.width * 0.4; visible: false; sprite: "icon/lock" }
    EquipmentTile { id: cellEquip; anchors.fill: parent; visible: false; levelHint: objChange.visible }
    Picture {
        id: objChange
        anchors { right: parent.right; bottom: parent.bottom; margins: -10 }
        size: 28
        sprite: filled ? "slot/change" : "slot/add"
        opacity: objSealLocked.visible ? 0 : 1
    }
}
