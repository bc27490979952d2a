import Velmor

// One list of the events window: the group's running events on the left, the chosen one's tab on the right. Every
// list can show every event's tab, since the server's tables may put an event in any group; a tab is made when its
// event is first chosen, and its layout is loaded then. The tabs that others name by id are written out.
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

        TabSlot { serves: [1]; layout: "EventTabPayment" }
        TabSlot { serves: [2]; layout: "EventTabAnhHao" }
        TabSlot { serves: [3, 5, 6, 9, 10]; layout: "EventTabRewards" }
        TabSlot { serves: [4]; layout: "EventTabKSTL" }
        TabSlot { serves: [7]; layout: "EventTabFighting" }
        TabSlot { serves: [8]; layout: "EventTabOnline" }
        TabSlot { serves: [11]; layout: "EventTabWeekendHero" }
        TabSlot { serves: [12]; layout: "EventTabPaidRewardMonth" }
        TabSlot { serves: [13]; layout: "EventTabDailyPurchase" }
        TabSlot { serves: [14]; layout: "EventTabHeroSpecialEquip" }
        TabSlot { serves: [15]; layout: "EventTabDailyGem" }
        TabSlot { serves: [16]; layout: "EventTabKMTet" }
        TabSlot { serves: [17]; layout: "EventTabLixiTet" }
        TabSlot { serves: [18]; layout: "EventTabLocXuan" }
        TabSlot { serves: [19]; layout: "EventTab3004" }
        TabSlot { serves: [20]; layout: "EventTabHotSummer" }
        TabSlot { serves: [21]; layout: "EventTabTaiNgo" }
        TabSlot { serves: [22]; layout: "EventTabLoanTheAH" }
        TabSlot { serves: [23]; layout: "EventTabHotSummer"; properties: ({ eventId: 23 }) }
        TabSlot { serves: [24]; layout: "EventTabSeal" }
        TabSlot { serves: [25]; layout: "EventTabTrungThu" }
        TabSlot { serves: [26]; layout: "EventTabNov2017" }
        TabSlot { serves: [27]; EventTabDec2017 { id: tabDec2017; eventId: 27 } }
        TabSlot { serves: [28]; EventTabDec2017 { id: tabJan2018; eventId: 28 } }
        TabSlot { serves: [29]; EventTabDec2017 { id: tabLunar2018; eventId: 29 } }
        TabSlot { serves: [31]; EventTabDec2017 { id: tabMar2018; eventId: 31 } }
        TabSlot { serves: [32]; layout: "EventTabTrungThu"; properties: ({ eventId: 32 }) }
        TabSlot { serves: [33]; layout: "EventTabEnchantSeal" }
        TabSlot { serves: [34]; layout: "EventTabSuKienKM" }
    }
}
