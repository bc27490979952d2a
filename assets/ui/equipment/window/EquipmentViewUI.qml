import Velmor

Dialog {
    Node.controller: "EquipmentViewUI"
    dialogWidth: 1240
    dialogHeight: 700
    padding: 14
    keepInstance: true

    TabBar {
        id: groupToggle

        Tab { id: tabUpgrade; icon: "icon/equipment"; text: qsTr("Details") }
        Tab { id: tabBreak; icon: "icon/refresh"; text: qsTr("Dismantle") }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        EquipmentDetailUI { id: equipDetail; anchors.fill: parent; visible: false }
        EquipmentBreakUI { id: equipBreak; anchors.fill: parent; visible: false }
    }
}
