import Velmor

// The quest book, one line of quests on each tab, each with a badge while something waits there.
Dialog {
    Node.controller: "QuestUI"
    dialogWidth: 1256
    dialogHeight: 696
    padding: 14
    keepInstance: true

    TabBar {
        Tab { id: toggleNewBie; icon: "icon/guide"; text: qsTr("Chapter"); Badge { id: objNotifyNewBie; visible: false } }
        Tab { id: toggleMain; icon: "icon/quest"; text: qsTr("Main"); Badge { id: objNotifyMain; visible: false } }
        Tab { id: toggleDaily; icon: "icon/calendar"; text: qsTr("Daily"); Badge { id: objNotifyDaily; visible: false } }
        Tab { id: toggleAchievement; icon: "icon/trophy"; text: qsTr("Goals"); Badge { id: objNotifyGoal; visible: false } }
        Tab { id: toggleTimeLimit; icon: "icon/hourglass"; text: qsTr("Timed"); QuestLineBadge { id: imageNotifyTimeLimit } }
        Tab { id: toggleGuild; icon: "icon/guild"; text: qsTr("Guild"); QuestLineBadge { id: imageNotifyGuild } }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        // Each tab is made when first shown, so that the book opens at the cost of one.
        Template { id: pageNewBie; QuestTabNewBie { id: tabNewBie } }
        Template { id: pageMain; QuestTabMain { id: tabMain } }
        Template { id: pageDaily; QuestTabDaily { id: tabDaily } }
        Template { id: pageGoal; QuestTabGoal { id: tabGoal } }
        Template { id: pageTimeLimit; QuestTabTimeLimit { id: tabTimeLimit } }
        Template { id: pageGuild; QuestTabTimeLimit { id: tabGuild } }
    }

    // A timed line's badge: red while a quest can be started, blue with an hourglass while the line is busy.
    component QuestLineBadge: Badge {
        property bool waiting: false

        visible: false
        color: waiting ? Theme.azure : Theme.alert

        Picture { anchors.centerIn: parent; size: 12; sprite: "icon/hourglass"; visible: parent.waiting }
    }
}
