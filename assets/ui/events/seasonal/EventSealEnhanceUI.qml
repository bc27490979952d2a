import Velmor

// The seal-enhancing week: its quests and its shop. Made anew at each opening.
Dialog {
    Node.controller: "EventSealEnhanceUI"
    dialogWidth: 1140
    dialogHeight: 680
    padding: 14

    TabBar {
        Tab {
            id: toggleMain
            icon: "icon/quest"
            text: qsTr("Quests")

            Badge { id: objNotifyMain; visible: false }
        }
        Tab {
            id: toggleShop
            icon: "icon/shop"
            text: qsTr("Shop")

            Badge { id: objNotifyShop; visible: false }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        EventSealTabMain { id: tabMain; visible: false }
        EventSealTabShop { id: tabShop; visible: false }
    }
}
