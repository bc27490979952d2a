import Velmor

Dialog {
    Node.controller: "ResourcesDetailUI"
    dialogWidth: 1200
    dialogHeight: 680
    keepInstance: true

    TabBar {
        Tab { id: toggleGold; icon: "icon/gold"; text: qsTr("Gold") }
        Tab { id: toggleFood; icon: "icon/food"; text: qsTr("Food") }
        Tab { id: toggleSoldier; icon: "icon/army"; text: qsTr("Army") }
        Tab { id: toggleSoldierEquip; icon: "icon/defence"; text: qsTr("Materials") }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        GoldDetailUI { id: tabGold; visible: false }
        FoodDetailUI { id: tabFood; visible: false }
        SoldierDetailUI { id: tabSoldier; visible: false }
        SoldierEquipDetailUI { id: tabSoldierEquip; visible: false }
    }
}
