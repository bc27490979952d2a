import Velmor

// The bag: equipment and seals, gems, items.
Dialog {
    Node.controller: "InventoryUI"
    dialogWidth: 1256
    dialogHeight: 696
    padding: 14
    instant: true
    keepInstance: true

    TabBar {
        Tab { id: tabEquipment; icon: "icon/equipment"; text: qsTr("Equipment") }
        Tab { id: tabGem; icon: "icon/gem"; text: qsTr("Gems") }
        Tab { id: tabItem; icon: "icon/inventory"; text: qsTr("Items") }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        InventoryTabEquipment { id: contentEquipment; anchors.fill: parent; visible: false }
        InventoryTabGem { id: contentGem; anchors.fill: parent; visible: false }
        InventoryTabItem { id: contentItem; anchors.fill: parent; visible: false }
    }
}
