import Velmor

Item {
    property list<Item> panels: [map, playerCard, resourceBars, offers, eventIcons, warTimers, chatPreview, menu]

    Node.controller: "HomeUI"
    anchors.fill: parent

    HomeMap { id: map; anchors.fill: parent }

    // Shades keep the frame readable over snow and clouds.
    Rectangle {
        width: parent.width
        height: 120
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.well, 0.6) }
            GradientStop { position: 1; color: Qt.alpha(Theme.well, 0) }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 130
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.well, 0) }
            GradientStop { position: 1; color: Qt.alpha(Theme.well, 0.8) }
        }
    }

    Item {
        anchors { fill: parent; margins: Theme.gap }

        HomePlayerCard { id: playerCard }
        HomeResourceBars { id: resourceBars; anchors.right: parent.right }

        Row {
            anchors { top: resourceBars.bottom; right: parent.right; topMargin: Theme.gap; rightMargin: menu.sideWidth }

            HomeEventIcons { id: eventIcons }
            HomeOffers { id: offers }
        }

        ColumnLayout {
            id: notices
            anchors { top: playerCard.bottom; topMargin: Theme.smallGap }
            width: 250
            spacing: Theme.smallGap

            HomeWarTimers { id: warTimers }
        }

        ColumnLayout {
            id: suggestions
            anchors.bottom: parent.bottom
            width: 440
            spacing: Theme.smallGap

            HomeChatPreview { id: chatPreview }
        }

        HomeMenu {
            id: menu
            anchors { fill: parent; topMargin: resourceBars.height + Theme.gap }
        }
    }
}
