import Velmor

// The flower festival: how it works, what earns flowers today, and the gifts that flowers and petals open.
Dialog {
    Node.controller: "Tet2018UI"
    dialogWidth: 1160
    dialogHeight: 680
    padding: 14

    RowLayout {
        Layout.fillWidth: true

        TabBar {
            Tab { id: toggleInstructor; icon: "icon/guide"; text: qsTr("How it works") }
            Tab { id: toggleQuest; icon: "icon/quest"; text: qsTr("Tasks") }
            Tab {
                id: toggleRewards
                icon: "icon/gift"
                text: qsTr("Gifts")

                Badge { id: objNotifyRewards; visible: false }
            }
        }
        Spacer {}
        Picture { size: 28; sprite: "icon/calendar" }
        Value { id: eventTime; color: Theme.gold }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Tet2018TabInstructor { id: tabInstructor; visible: false }
        Tet2018TabQuest { id: tabQuest; visible: false }
        Tet2018TabReward { id: tabReward; visible: false }
    }
}
