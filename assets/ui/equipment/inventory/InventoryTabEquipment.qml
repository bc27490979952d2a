import Velmor

// The pieces and seals in the bag, and the chosen one beside them.
RowLayout {
    component TypeToggle: ToggleArea {
        Layout.fillWidth: true
        implicitHeight: 62
        implicitWidth: 72

        Face {
            anchors.fill: parent
            base: parent.checked ? Theme.vermilion : Theme.panel
            border.color: parent.checked ? Theme.gold : Theme.wellRim
        }
        Picture { anchors.centerIn: parent; size: 48 }
    }

    Node.controller: "InventoryTabEquipment"
    spacing: Theme.gap

    ColumnLayout {
        Layout.fillWidth: false
        Layout.fillHeight: true
        spacing: Theme.smallGap

        RowLayout {
            id: typeToggles
            Node.toggleGroup: true
            Node.allowSwitchOff: true
            Layout.preferredWidth: gridInventory.implicitWidth
            spacing: 4

            TypeToggle { id: tabHelmet }
            TypeToggle { id: tabAmor }
            TypeToggle { id: tabWeapon }
            TypeToggle { id: tabGloves }
            TypeToggle { id: tabBoot }
            TypeToggle { id: tabMount }
            TypeToggle { id: tabSeal }
        }
        InventoryGridEquipmentUI { id: gridInventory; Layout.fillHeight: true; cellSize: 104 }
        BagSlots { id: slots }
    }
    WellColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyNote { id: objNone; text: qsTr("Tap a piece or a seal to see it here.") }
            EquipmentCellUI { id: equipmentCell; anchors.fill: parent; visible: false }
        }
        ButtonRow {
            DialogButton { id: btnDetail; text: qsTr("Details") }
            DialogButton { id: btnBreakEquip; text: qsTr("Dismantle") }
            DialogButton { id: btnDelete; text: qsTr("Throw away"); red: true }
        }
    }
}
