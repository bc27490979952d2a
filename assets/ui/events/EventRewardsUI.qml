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

            TabSlot {
                serves: [1]

                RewardTabEvents {
                    id: tabEvents
                    eventGroupType: 1
                    visible: false

                    TabSlot { serves: [2]; EventTabAnhHao {} }
                    TabSlot { serves: [3, 5, 6, 9, 10]; EventTabRewards {} }
                    TabSlot { serves: [4]; EventTabKSTL {} }
                    TabSlot { serves: [7]; EventTabFighting {} }
                    TabSlot { serves: [8]; EventTabOnline {} }
                }
            }
            TabSlot {
                serves: [2]

                RewardTabEvents {
                    id: tabPaidEvents
                    eventGroupType: 2
                    visible: false

                    TabSlot { serves: [1]; EventTabPayment {} }
                    TabSlot { serves: [11]; EventTabWeekendHero {} }
                    TabSlot { serves: [12]; EventTabPaidRewardMonth {} }
                    TabSlot { serves: [13]; EventTabDailyPurchase {} }
                    TabSlot { serves: [14]; EventTabHeroSpecialEquip {} }
                    TabSlot { serves: [15]; EventTabDailyGem {} }
                    TabSlot { serves: [21]; EventTabTaiNgo {} }
                    TabSlot { serves: [22]; EventTabLoanTheAH {} }
                    TabSlot { serves: [24]; EventTabSeal {} }
                    TabSlot { serves: [26]; EventTabNov2017 {} }
                    TabSlot { serves: [34]; EventTabSuKienKM {} }
                }
            }
            TabSlot {
                serves: [3]

                RewardTabEvents {
                    id: tabSpecialPaidEvents
                    eventGroupType: 3
                    visible: false

                    TabSlot { serves: [16]; EventTabKMTet {} }
                    TabSlot { serves: [17]; EventTabLixiTet {} }
                    TabSlot { serves: [18]; EventTabLocXuan {} }
                    TabSlot { serves: [19]; EventTab3004 {} }
                    TabSlot { serves: [20]; EventTabHotSummer {} }
                    TabSlot { serves: [23]; EventTabHotSummer { eventId: 23 } }
                    TabSlot { serves: [25]; EventTabTrungThu {} }
                    TabSlot { serves: [27]; EventTabDec2017 { id: tabDec2017; eventId: 27 } }
                    TabSlot { serves: [28]; EventTabDec2017 { id: tabJan2018; eventId: 28 } }
                    TabSlot { serves: [29]; EventTabDec2017 { id: tabLunar2018; eventId: 29 } }
                    TabSlot { serves: [31]; EventTabDec2017 { id: tabMar2018; eventId: 31 } }
                    TabSlot { serves: [32]; EventTabTrungThu { eventId: 32 } }
                    TabSlot { serves: [33]; EventTabEnchantSeal {} }
                }
            }
        }
        Item {
            id: saleOffList
            anchors.fill: parent

            TabSlot { serves: [4]; RewardTabSaleOff { id: tabSaleOff; anchors.fill: parent; visible: false } }
        }
    }
}
