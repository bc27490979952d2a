import Velmor

// The daily box over the suggestion bar.
Column {
    Node.controller: "QuestPrompts"
    width: 430
    spacing: Theme.smallGap

    WellRow {
        id: groupDailyQuest
        width: parent.width
        visible: false
        padding: 8
        color: Theme.glass
        border.color: Theme.rim

        Picture { id: dailyQuestIcon; size: 40; sprite: "icon/calendar" }
        Picture { id: dailyQuestDone; size: 40; sprite: "icon/check"; tint: Theme.good; visible: false }
        ColumnLayout {
            spacing: 0

            RowLayout {
                Value { id: dailyQuestTitle; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
                Caption { text: qsTr("Daily quest"); font.pixelSize: Theme.smallestText }
            }
            Paragraph { id: dailyQuestDesc; color: Theme.muted; font.pixelSize: Theme.smallestText }
        }
    }
    Item {
        width: parent.width
        height: suggestMainQuest.visible ? suggestMainQuest.height : 0

        SuggestMainQuestBar { id: suggestMainQuest; width: parent.width; visible: false }
        Picture {
            id: objArrowQuestNotice
            anchors { left: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.smallGap }
            size: 36
            sprite: "icon/arrow-left"
            opacity: suggestMainQuest.visible ? 1 : 0
        }
    }
}
