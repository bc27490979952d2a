import Velmor

// One list of the events window: the group's running events on the left, the chosen one's tab on the right. Every
// list can show every event's tab, since the server's tables may put an event in any group; a tab is made when its
// event is first chosen.
RowLayout {
    property int eventGroupType: 1

    Node.controller: "RewardTabEvents"
    anchors.fill: parent
    spacing: Theme.gap

    Item {
        Layout.fillWidth: false
        Layout.preferredWidth: 320
        Layout.fillHeight: true

        Table {
            id: m_tableViewEvent
            anchors.fill: parent
            rowHeight: 88

            Template { EventRewardRow {} }
        }
        EmptyNote { id: emptyNote; text: qsTr("No event of this kind is running now."); visible: false }
    }
    Item {
        id: tabs
        Layout.fillWidth: true
        Layout.fillHeight: true

        TabSlot { serves: [1]; EventTabPayment {} }
        TabSlot { serves: [2]; EventTabAnhHao {} }
        TabSlot { serves: [3, 5, 6, 9, 10]; EventTabRewards {} }
        TabSlot { serves: [4]; EventTabKSTL {} }
        TabSlot { serves: [7]; EventTabFighting {} }
        TabSlot { serves: [8]; EventTabOnline {} }
        TabSlot { serves: [11]; EventTabWeekendHero {} }
        TabSlot { serves: [12]; EventTabPaidRewardMonth {} }
        TabSlot { serves: [13]; EventTabDailyPurchase {} }
        TabSlot { serves: [14]; EventTabHeroSpecialEquip {} }
        TabSlot { serves: [15]; EventTabDailyGem {} }
        TabSlot { serves: [16]; EventTabKMTet {} }
        TabSlot { serves: [17]; EventTabLixiTet {} }
        TabSlot { serves: [18]; EventTabLocXuan {} }
        TabSlot { serves: [19]; EventTab3004 {} }
        TabSlot { serves: [20]; EventTabHotSummer {} }
        TabSlot { serves: [21]; EventTabTaiNgo {} }
        TabSlot { serves: [22]; EventTabLoanTheAH {} }
        TabSlot { serves: [23]; EventTabHotSummer { eventId: 23 } }
        TabSlot { serves: [24]; EventTabSeal {} }
        TabSlot { serves: [25]; EventTabTrungThu {} }
        TabSlot { serves: [26]; EventTabNov2017 {} }
        TabSlot { serves: [27]; EventTabDec2017 { id: tabDec2017; eventId: 27 } }
        TabSlot { serves: [28]; EventTabDec2017 { id: tabJan2018; eventId: 28 } }
        TabSlot { serves: [29]; EventTabDec2017 { id: tabLunar2018; eventId: 29 } }
        TabSlot { serves: [31]; EventTabDec2017 { id: tabMar2018; eventId: 31 } }
        TabSlot { serves: [32]; EventTabTrungThu { eventId: 32 } }
        TabSlot { serves: [33]; EventTabEnchantSeal {} }
        TabSlot { serves: [34]; EventTabSuKienKM {} }
    }
}
