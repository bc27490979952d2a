import Velmor

Dialog {
    Node.controller: "EquipmentAttachGemUI"
    title: qsTr("Choose a Gem")
    dialogWidth: 760
    dialogHeight: 680

    InventoryGridGemUI { id: grid; columns: 6; picker: true; Layout.fillHeight: true; Layout.alignment: Qt.AlignHCenter }
}
