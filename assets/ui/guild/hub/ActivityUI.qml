import Velmor

// The wars between players, a card each on a strip that the arrows scroll.
Dialog {
    // In the order of the cards: CoLoa war, DovavOzu war, arena, guild war.
    property list<Item> objLockedActivities: [lockColoa, lockDovavOzu, lockArena, lockGuildWar]

    Node.controller: "ActivityUI"
    title: qsTr("Wars")
    dialogWidth: 1256
    dialogHeight: 640
    instant: true
    tutorial: TutorialClickUI { regionRects: [buttonClose, buttonColoaWar, buttonDovavOzuWar, buttonArena, buttonGuildWar] }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.smallGap

        RoundButton { id: buttonPrev; icon: "icon/chevron-left"; size: Theme.touch + 12 }
        Item {
            id: viewportRect
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Row {
                id: contentRect

                // Three whole cards fill the view, so that no side card is cut through its words.
                readonly property real cardWidth: (viewportRect.width - 2 * spacing) / 3

                spacing: Theme.gap

                ActivityCard {
                    id: buttonColoaWar
                    width: contentRect.cardWidth
                    icon: "icon/castle"
                    accent: Theme.azure
                    title: qsTr("Citadel Siege")
                    description: qsTr("Guilds storm the citadel to rule the realm's heart.")

                    ActivityLock { id: lockColoa; visible: false }
                }
                ActivityCard {
                    id: buttonDovavOzuWar
                    width: contentRect.cardWidth
                    icon: "icon/battle"
                    accent: Theme.vermilion
                    title: qsTr("Frontier War")
                    description: qsTr("Each day guilds meet on the frontier map, cell by cell.")

                    ActivityLock { id: lockDovavOzu; visible: false }
                }
                ActivityCard {
                    id: buttonArena
                    width: contentRect.cardWidth
                    icon: "icon/arena"
                    accent: Theme.bronze
                    title: qsTr("Arena")
                    description: qsTr("Rulers test their armies against each other for glory and coins.")

                    ActivityLock { id: lockArena; visible: false }
                }
                ActivityCard {
                    id: buttonGuildWar
                    width: contentRect.cardWidth
                    icon: "icon/flag"
                    accent: Theme.jade
                    title: qsTr("Alliance War")
                    description: qsTr("One guild challenges another to a war in a room of their own.")

                    ActivityLock { id: lockGuildWar; visible: false }
                }
            }
        }
        RoundButton { id: buttonNext; icon: "icon/chevron-right"; size: Theme.touch + 12 }
    }
}
