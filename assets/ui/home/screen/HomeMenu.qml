import Velmor

Item {
    readonly property real sideWidth: side.width
    readonly property real dockWidth: dock.width

    readonly property Item objNotifyEventReward: buttonEvents.badge
    readonly property Item objNotifyMailBox: buttonMail.badge
    readonly property Item objNotifyFriends: buttonFriends.badge
    readonly property Item objNotifyRecruit: buttonRecruit.badge
    readonly property Item objNotifyGuild: buttonGuild.badge
    // What the tutorials point at, in the order their steps count.
    readonly property list<Item> tutorialRects: [buttonHeroes, buttonGuild, buttonActivity, buttonQuests, buttonInventory, buttonFighting]

    Node.controller: "HomeMenu"

    Column {
        id: side
        anchors.right: parent.right
        spacing: Theme.gap

        HomeButton { id: buttonEvents; text: qsTr("Events"); icon: "icon/event" }
        HomeButton { id: buttonShop; text: qsTr("Shop"); icon: "icon/shop" }
        HomeButton { id: buttonMail; text: qsTr("Mail"); icon: "icon/mail" }
        HomeButton { id: buttonFriends; text: qsTr("Friends"); icon: "icon/friends" }
        HomeButton { id: buttonGuide; text: qsTr("Guide"); icon: "icon/guide" }
    }

    HomeGlass {
        id: dock
        anchors { right: parent.right; bottom: parent.bottom }
        width: mainRow.width + 2 * Theme.smallGap
        height: Theme.touch

        Blocker {}
    }
    Row {
        id: mainRow
        anchors { horizontalCenter: dock.horizontalCenter; bottom: dock.bottom; bottomMargin: 3 }
        spacing: 4

        MainButton { id: buttonRecruit; text: qsTr("Recruit"); icon: "icon/patrol"; interactable: true }
        MainButton { id: buttonHeroes; text: qsTr("Heroes"); icon: "icon/hero"; interactable: true }
        MainButton { id: buttonTitles; text: qsTr("Titles"); icon: "icon/rank"; interactable: true }
        MainButton { id: buttonInventory; text: qsTr("Inventory"); icon: "icon/inventory"; interactable: true }
        MainButton {
            id: buttonQuests
            text: qsTr("Quests")
            icon: "icon/quest"
            interactable: true

            Badge {
                id: imgNotifyQuestDone

                // Timed quests remain, but none can be started yet.
                property bool waiting: false

                anchors.margins: -1
                color: waiting ? Theme.azure : Theme.alert

                Picture { anchors.centerIn: parent; size: 12; sprite: "icon/hourglass"; visible: parent.waiting }
            }
        }
        MainButton { id: buttonGuild; text: qsTr("Guild"); icon: "icon/guild"; interactable: true }
        MainButton { id: buttonActivity; text: qsTr("Wars"); icon: "icon/flag"; interactable: true }
        MainButton { id: buttonFighting; text: qsTr("Battle"); icon: "icon/battle"; color: Theme.vermilion; interactable: true }
    }

    component MainButton: HomeButton {
        implicitWidth: 94
        size: 70
        plate.visible: false
        interactable: false
    }
}
