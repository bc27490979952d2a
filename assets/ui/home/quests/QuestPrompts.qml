import Velmor

// The daily box over the suggestion bar.
Column {
    Node.controller: "QuestPrompts"
    width: 312
    spacing: Theme.smallGap

    HomeGlass {
        id: groupDailyQuest
        width: parent.width
        height: daily.implicitHeight + 2 * Theme.smallGap
        visible: false

        Blocker {}
        ColumnLayout {
            id: daily
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 10 }
            spacing: 0

            RowLayout {
                Picture { id: dailyQuestIcon; size: 24; sprite: "icon/calendar" }
                Picture { id: dailyQuestDone; size: 24; sprite: "icon/check"; tint: Theme.good; visible: false }
                Value { id: dailyQuestTitle; Layout.fillWidth: true; font.pixelSize: Theme.smallText; mayElide: true }
                Caption { text: qsTr("Daily"); font.pixelSize: Theme.smallestText }
            }
            Paragraph { id: dailyQuestDesc; color: Theme.muted; font.pixelSize: Theme.smallestText }
        }
    }
    Item {
        width: parent.width
        height: suggestMainQuest.visible ? suggestMainQuest.height : 0

        SuggestMainQuestBar { id: suggestMainQuest; width: parent.width; visible: false }
        Face {
            id: objArrowQuestNotice
            anchors { left: parent.right; top: parent.top; leftMargin: -10; topMargin: -10 }
            width: 30
            height: 30
            radius: 15
            base: Theme.vermilion
            opacity: suggestMainQuest.visible ? 1 : 0

            Picture { anchors.centerIn: parent; size: 18; sprite: "icon/arrow-left" }
        }
    }
}
