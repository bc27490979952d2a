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
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RewardTabEvents {
            id: tabEvents
            eventGroupType: 1
            visible: false

            EventTabAnhHao {}
            EventTabRewards {}
            EventTabKSTL {}
            EventTabFighting {}
            EventTabOnline {}
        }
        RewardTabEvents {
            id: tabPaidEvents
            eventGroupType: 2
            visible: false

            EventTabPayment {}
            EventTabPaidRewardMonth {}
            EventTabDailyPurchase {}
            EventTabHeroSpecialEquip {}
            EventTabDailyGem {}
            EventTabTaiNgo {}
            EventTabLoanTheAH {}
            EventTabSeal {}
            EventTabNov2017 {}
        }
        RewardTabEvents {
            id: tabSpecialPaidEvents
            eventGroupType: 3
            visible: false

            EventTab3004 {}
            EventTabHotSummer {}
            EventTabHotSummer { eventId: 23 }
            EventTabTrungThu {}
            EventTabTrungThu { eventId: 32 }
        }
        RewardTabSaleOff { id: tabSaleOff; anchors.fill: parent; visible: false }
    }
}
