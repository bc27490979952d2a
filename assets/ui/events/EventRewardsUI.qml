import Velmor

// The events window: the events, the paid events and the special ones, each a list with the chosen event's tab, and
// the sale-offs with the free chest.
Dialog {
    Node.controller: "EventsUI"
    dialogWidth: 1256
    dialogHeight: 696
    padding: 14
    keepInstance: true

    TabBar {
        Tab {
            id: toggleEvents
            icon: "icon/flag"
            text: qsTr("Events")

            Badge { id: notiEvents; visible: false }
        }
        Tab {
            id: togglePaidEvents
            icon: "icon/diamond"
            text: qsTr("Top-ups")

            Badge { id: notiPaidEvents; visible: false }
        }
        Tab {
            id: toggleSpecialPaidEvents
            icon: "icon/star"
            text: qsTr("Special")

            Badge { id: notiSpecialEvents; visible: false }
        }
        Tab {
            id: toggleSaleOff
            icon: "icon/sale"
            text: qsTr("Offers")

            Badge { id: notiSaleOffChest; visible: false }
        }
    }
    // Each list is made when its toggle is first chosen, and each event's tab when the event is.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            id: eventLists
            anchors.fill: parent

            TabSlot { serves: [1]; RewardTabEvents { id: tabEvents; eventGroupType: 1; visible: false } }
            TabSlot { serves: [2]; RewardTabEvents { id: tabPaidEvents; eventGroupType: 2; visible: false } }
            TabSlot { serves: [3]; RewardTabEvents { id: tabSpecialPaidEvents; eventGroupType: 3; visible: false } }
        }
        Item {
            id: saleOffList
            anchors.fill: parent

            TabSlot { serves: [4]; RewardTabSaleOff { id: tabSaleOff; anchors.fill: parent; visible: false } }
        }
    }
}
