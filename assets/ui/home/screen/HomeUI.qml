import Velmor

Item {
    property list<Item> panels: [
        map, playerCard, resourceBars, offers, eventIcons, research, warTimers, quests, chatPreview, menu
    ]

    Node.controller: "HomeUI"
    anchors.fill: parent

    HomeMap { id: map; anchors.fill: parent }
    TutorialClickUI { regionRects: menu.tutorialRects }

    // A shade keeps the top row readable over snow and clouds.
    Rectangle {
        width: parent.width
        height: 120
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.well, 0.6) }
            GradientStop { position: 1; color: Qt.alpha(Theme.well, 0) }
        }
    }

    Item {
        anchors { fill: parent; margins: Theme.gap }

        HomePlayerCard { id: playerCard }
        HomeResourceBars { id: resourceBars; anchors.right: parent.right }

        // The events drop to a second line when too many are open.
        Flow {
            anchors { top: resourceBars.bottom; left: playerCard.right; right: parent.right }
            anchors { topMargin: Theme.gap; rightMargin: menu.sideWidth }
            layoutDirection: Qt.RightToLeft

            HomeOffers { id: offers; bottomPadding: 2 * Theme.gap }
            HomeEventIcons { id: eventIcons }
        }

        ColumnLayout {
            id: notices
            anchors { top: playerCard.bottom; topMargin: Theme.smallGap }
            width: playerCard.width
            spacing: Theme.smallGap

            Column {
                id: research
                Node.controller: "HomeResearchPanel"

                ResearchSlots { id: researchSlots; compact: true; width: notices.width }
            }
            HomeWarTimers { id: warTimers }
        }

        ColumnLayout {
            id: suggestions
            anchors.bottom: parent.bottom
            width: parent.width - menu.dockWidth - Theme.gap
            spacing: Theme.smallGap

            QuestPrompts { id: quests; Layout.preferredWidth: playerCard.width }
            HomeChatPreview { id: chatPreview; Layout.maximumWidth: 640 }
        }

        HomeMenu {
            id: menu
            anchors { fill: parent; topMargin: resourceBars.height + Theme.gap }
        }
    }
}
