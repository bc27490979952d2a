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
        Face {
            id: objArrowQuestNotice
            anchors { left: parent.right; top: parent.top; margins: Theme.smallGap }
            width: 36
            height: 36
            radius: 18
            base: Theme.vermilion
            opacity: suggestMainQuest.visible ? 1 : 0

            Picture { anchors.centerIn: parent; size: 22; sprite: "icon/arrow-left" }
        }
    }
}
