import Velmor

Dialog {
    component Page: Tab { Layout.preferredWidth: 1 }

    Node.controller: "ResourcesDetailUI"
    dialogWidth: 1200
    dialogHeight: 680
    keepInstance: true

    TabBar {
        Page { id: toggleGold; icon: "icon/gold"; text: qsTr("Gold") }
        Page { id: toggleFood; icon: "icon/food"; text: qsTr("Food") }
        Page { id: toggleSoldier; icon: "icon/army"; text: qsTr("Army") }
        Page { id: toggleSoldierEquip; icon: "icon/defence"; text: qsTr("Materials") }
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
