import Velmor

Dialog {
    Node.controller: "InventoryGridUI"
    title: qsTr("Equipment")
    dialogWidth: 650
    dialogHeight: 680

    InventoryGridEquipmentUI { id: grid; sortable: true }
}
