import Velmor

SlotCell {
    readonly property Item gemName: nameLabel

    Node.controller: "InventoryGemCell"
    filled: gemIcon.visible

    Picture {
        id: gemIcon
        anchors.fill: parent
        anchors.margins: 8

        SlotAmount { id: gemCount }
    }
    Picture { id: objRetrieve; anchors.centerIn: parent; size: parent.width / 2; visible: false; sprite: "slot/take-off" }
}
