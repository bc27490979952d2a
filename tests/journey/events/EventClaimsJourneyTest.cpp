/*
 * Walks through the tabs of the events window, comparing their figures with the events the sandbox
 * is running and claiming rewards where one is ready. A test opens a list by its toggle or the
 * window on an event id, selects a row, reads the tab beside it and claims through a shared helper
 * that also checks the command sent. Claims change the role, so the status texts and row dots read
 * afterwards depend on the claims made earlier in the same test.
 */
#include "base/Format.h"
#include "engine/device/Analytics.h"
#include "features/events/window/OpenEvents.h"
#include "journey/events/EventRows.h"
#include "sandbox/world/Role.h"
#include "state/models/ClientModel.h"
#include "support/ScriptedOutside.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using testing::ElementsAre;

/// The tabs of each event class against the sandbox's running records, and the claims they send.
class EventClaimsJourney : public Journey {
protected:
    void SetUp() override
    {
        // The base has to set up first, since the services are used right after it. Analytics is
        // switched on before home is entered, so it is available for the whole journey.
        Journey::SetUp();
        services.Analytics().Available = true;
        EnterHome();
    }

    void OpenList(std::string_view toggle)
    {
        TapToOpen("HomeMenu/buttonEvents", "EventsUI");
        ui.Tap(Format("EventsUI/{0}", toggle));
        // Gives the list time to settle after the switch, before rows are looked up in it.
        ui.Wait(0.5);
    }

    /// Selects the row that names the event.
    void Select(std::string_view list, std::string_view name)
    {
        ui.Tap(Format("{0}/'{1}'", list, name));
        ui.Wait(0.2);
    }

    /// Closes the window and opens it again on the event, scrolled to its row.
    void Reopen(int eventId)
    {
        // The window must be closed first, because the event to show is handed over when it opens.
        TapToLeave("EventsUI");
        OpenOn(eventId);
    }

    /// Opens the window on the event, scrolled to its row.
    void OpenOn(int eventId)
    {
        OpenEventsWindow(eventId);
        ui.WaitFor("EventsUI");
        ui.Wait(0.5);
    }

    // Runs a claim from tap to dismissed reward window. Waiting for that window means the answer
    // has arrived before the caller reads the tab again. The last EventReward command must carry
    // exactly this event's id, so a tap that claims for another event fails here.
    void Claim(std::string_view control, int eventId)
    {
        ui.Tap(std::string(control));
        ui.WaitFor("GiftCodeRewardsUI");
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
        EXPECT_THAT(LastSent(Command::EventReward, 1), ElementsAre(eventId));
    }

    // Gives the name of the newest recorded event, or an empty string if there is none. The record
    // is not cleared between claims, so after a claim that sends nothing this still returns the
    // name from an earlier one.
    std::string LastAnalytics()
    {
        return services.Analytics().Events.empty() ? std::string() : services.Analytics().Events.back().first;
    }

    // Tells whether the event's row shows its dot. A missing row is reported as a failure and then
    // counted as no dot, so a check that expects no dot cannot pass by mistake when the row is
    // absent. EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns
    // a value.
    bool RowDot(std::string_view list, std::string_view name)
    {
        const std::string row = EventRow(ui, list, name);
        EXPECT_FALSE(row.empty()) << name << " is not shown";
        // An empty path would leave "/objNotify" with no row in front, so it is tested before the
        // lookup.
        return !row.empty() && ui.Shows(row + "/objNotify");
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("events/claims/{0}", name)); }
};

TEST_F(EventClaimsJourney, TheFirstPurchaseIconOpensItsOwnEventWhoseGearOpensInTheEquipmentWindow)
{
    // The icon leads straight to the event, with no list toggle tapped, so title, row and tab are
    // all checked.
    TapToOpen("HomeEventIcons/eventIcon1", "EventsUI");
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("EventsUI/textTitle"), "Top-up Rewards");
    EXPECT_EQ(ui.Read("tabPaidEvents/EventRewardRow[0]/eventName"), "First Purchase");
    EXPECT_TRUE(ui.Shows("tabPaidEvents/EventTabPayment"));
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabPayment/gold"), "50k");

    TapToOpen("tabPaidEvents/EventTabPayment/equipCell", "EquipmentViewUI");
    TapToLeave("EquipmentViewUI");
    // The equipment window opens on top, and leaving it must bring the player back to the events.
    EXPECT_TRUE(ui.Shows("EventsUI"));
}

TEST_F(EventClaimsJourney, ThePurchaseTabsShowTheirFiguresAndClaimWithTheirAnalytics)
{
    OpenList("togglePaidEvents");

    Select("tabPaidEvents", "Monthly Chest");
    Shot("monthly-chest");
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabPaidRewardMonth/remainDays"), "12 days of purchases left");
    EXPECT_EQ(ui.FindAll("tabPaidEvents/EventTabPaidRewardMonth/GiftItemCell").size(), 4u) << "a cell per row";
    TapToOpen("tabPaidEvents/EventTabPaidRewardMonth/buttonChestInfo", "MonthlyPurchaseChestInfoUI");
    TapToLeave("MonthlyPurchaseChestInfoUI");
    // The dot is read before and after the claim, which shows that the claim is what clears it.
    EXPECT_TRUE(RowDot("tabPaidEvents", "Monthly Chest"));
    Claim("tabPaidEvents/EventTabPaidRewardMonth/objReceive", 12);
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabPaidRewardMonth/rewardStatus"),
              "You have claimed every reward of this event.");
    EXPECT_FALSE(RowDot("tabPaidEvents", "Monthly Chest"));
    // This holds only while event 12 is claimed before the events that do send analytics, so the
    // order of the sections in this test matters.
    EXPECT_EQ(LastAnalytics(), "") << "event 12 sends none";

    Select("tabPaidEvents", "Daily Purchase");
    Shot("daily-purchase");
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabDailyPurchase/statusEvent"), "Bought during the event: 120");
    Claim("tabPaidEvents/EventTabDailyPurchase/objButton", 13);
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabDailyPurchase/statusReward"), "Every milestone of this event is claimed.");
    EXPECT_EQ(LastAnalytics(), "receive_today_purchase");

    Select("tabPaidEvents", "Golden Arms");
    Shot("golden-arms");
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabHeroSpecialEquip/statusEvent"), "3");
    // Three purchases are on record: the first step is already taken, and the second is ready but
    // not yet marked. The claim below flips the second mark.
    EXPECT_TRUE(ui.Shows("tabPaidEvents/EventTabHeroSpecialEquip/objGot1"));
    EXPECT_FALSE(ui.Shows("tabPaidEvents/EventTabHeroSpecialEquip/objGot2"));
    Claim("tabPaidEvents/EventTabHeroSpecialEquip/objButton", 14);
    EXPECT_TRUE(ui.Shows("tabPaidEvents/EventTabHeroSpecialEquip/objGot2"));
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabHeroSpecialEquip/statusReward"), "Buy more to earn the next reward.");
    EXPECT_EQ(LastAnalytics(), "receive_golden_equips");
    // Each step's gear opens in the equipment window; the third cell of a two-piece step is hidden.
    TapToOpen("tabPaidEvents/EventTabHeroSpecialEquip/rewardPurchase2/GiftItemCell[1]", "EquipmentViewUI");
    TapToLeave("EquipmentViewUI");
    EXPECT_FALSE(ui.Shows("tabPaidEvents/EventTabHeroSpecialEquip/rewardPurchase2/GiftItemCell[2]"));

    Select("tabPaidEvents", "Daily Gem");
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabDailyGem/numPurchases"), "Packs to take: 2/3");
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabDailyGem/statusEvent"), "Bought during the event: 300");
    Claim("tabPaidEvents/EventTabDailyGem/objButton", 15);
    // One claim takes one pack, so the count falls from 2 to 1 while the total of 3 stays.
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabDailyGem/numPurchases"), "Packs to take: 1/3");
}

TEST_F(EventClaimsJourney, TheMilestoneTabsOfThePaidListShowTheirSteps)
{
    OpenList("togglePaidEvents");
    Select("tabPaidEvents", "Homecoming");
    Shot("homecoming");
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabTaiNgo/purchasedCash"), "480");
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabTaiNgo/reward1/takenStatus"), "Claimed");
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabTaiNgo/status"), "Top up to reach the next milestone.");
    // The first milestone is claimed and 480 does not reach the next, so there must be no claim
    // button at all.
    EXPECT_FALSE(ui.Shows("tabPaidEvents/EventTabTaiNgo/objGetReward"));

    // Going by id brings the window up scrolled to the row, where selecting by name would need the
    // row to be in view.
    Reopen(24);
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabSeal/purchasedCash"), "500");
    // 500 has reached the second milestone, so this tab goes through the whole change from ready
    // to claimed, and its row then loses the dot.
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabSeal/reward2/takenStatus"), "Ready to claim");
    Claim("tabPaidEvents/EventTabSeal/objGetReward", 24);
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabSeal/reward2/takenStatus"), "Claimed");
    EXPECT_FALSE(RowDot("tabPaidEvents", "Day of Seals"));

    Reopen(26);
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabNov2017/purchasedCash"), "90");
    // With 90 purchased, even the first milestone is open, so its taken mark must stay hidden.
    EXPECT_FALSE(ui.Shows("tabPaidEvents/EventTabNov2017/reward1/objRewardTaken")) << "not reached";
    EXPECT_TRUE(ui.Shows("tabPaidEvents/EventTabNov2017/timerGroup"));
}

TEST_F(EventClaimsJourney, TheRewardListsAndDailyTabsShowTheirFiguresAndClaim)
{
    OpenList("toggleEvents");
    // Picked by position, so the test relies on this event being second in the list; the claim
    // below confirms that it is event 3.
    ui.Tap("tabEvents/EventRewardRow[1]");
    ui.Wait(0.2);
    Shot("newbie");
    EXPECT_EQ(ui.Read("tabEvents/EventTabRewards/currentCount"), "Supplies 3 of 7");
    EXPECT_EQ(ui.FindAll("tabEvents/EventRewardsCell").size() > 3, true);
    Claim("tabEvents/EventTabRewards/btnReceive", 3);
    // The count follows the claim from 3 to 4 of 7, and the next day's supplies are locked behind
    // a timer.
    EXPECT_EQ(ui.Read("tabEvents/EventTabRewards/currentCount"), "Supplies 4 of 7");
    EXPECT_EQ(ui.Read("tabEvents/EventTabRewards/receiveStatus"), "The next supplies are on their way.");
    // The dashes are what the label reads with no time to count, so any other text means that the
    // timer is running.
    EXPECT_NE(ui.Read("tabEvents/EventTabRewards/nextRewardTimer"), "-:--:--") << "it counts to tomorrow";
    // A day's supplies with a piece: its cell opens the equipment window.
    TapToOpen("tabEvents/EventRewardsCell[0]/equipCell", "EquipmentViewUI");
    TapToLeave("EquipmentViewUI");

    Select("tabEvents", "Daily Spending");
    // Several events share the EventTabRewards tab and differ in the title cell they show: this
    // one shows the spending title, the login event further down its own.
    EXPECT_TRUE(ui.Shows("tabEvents/EventTabRewards/m_cellTitleUseCash"));
    Claim("tabEvents/EventTabRewards/btnReceive", 5);
    EXPECT_EQ(ui.Read("tabEvents/EventTabRewards/receiveStatus"), "Spend diamonds today to earn the gift.");

    Reopen(9);
    EXPECT_EQ(ui.Read("tabEvents/EventTabRewards/m_cellTitleLogin/count"), "Days in a row: 3");
    EXPECT_EQ(ui.Read("tabEvents/EventTabRewards/receiveStatus"), "Every milestone of this event is claimed.");
    // With each milestone claimed there is nothing to press, so the button has to be gone along
    // with the changed text.
    EXPECT_FALSE(ui.Shows("tabEvents/EventTabRewards/btnReceive"));

    Reopen(10);
    Claim("tabEvents/EventTabRewards/btnReceive", 10);
    EXPECT_FALSE(RowDot("tabEvents", "Weekly Check-in"));

    Reopen(4);
    EXPECT_EQ(ui.Read("tabEvents/EventTabKSTL/daysCount"), "Day 3 of 7");
    EXPECT_EQ(ui.Read("tabEvents/EventTabKSTL/receiveStatus"), "Every milestone of this event is claimed.");

    Reopen(8);
    Shot("online");
    EXPECT_EQ(ui.Read("tabEvents/EventTabOnline/currentBoxCount"), "Boxes ready: 1");
    // One box was ready, so a single claim uses it up and the status turns to waiting for the
    // next.
    Claim("tabEvents/EventTabOnline/btnReceive", 8);
    EXPECT_EQ(ui.Read("tabEvents/EventTabOnline/receiveStatus"), "Stay online for the next box.");
}

TEST_F(EventClaimsJourney, TheSpecialListOpensOnItsEventAndLeavesTheHiddenOneOut)
{
    // Opening on an id also has to pick the right list, as no toggle is tapped here.
    OpenOn(23);
    EXPECT_EQ(ui.Read("EventsUI/textTitle"), "Special Rewards");
    // Harvest Moon is hidden although its first milestone is flagged.
    ASSERT_EQ(ui.FindAll("tabSpecialPaidEvents/EventRewardRow").size(), 4u);
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/EventRewardRow[2]/eventName"), "Summer Regatta");
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/EventRewardRow[3]/eventName"), "Day of Heroines");
    Shot("regatta");
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/EventTabHotSummer/purchasedCash"), "150");
    Claim("tabSpecialPaidEvents/EventTabHotSummer/objGetReward", 23);
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/EventTabHotSummer/reward1/takenStatus"), "Claimed");

    Select("tabSpecialPaidEvents", "Day of Heroines");
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/EventTabTrungThu/purchasedCash"), "700");
    // The row is found by the event's name but the tab by its own node name, so the id 32 in the
    // command is what ties the two together.
    Claim("tabSpecialPaidEvents/EventTabTrungThu/objGetReward", 32);
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/EventTabTrungThu/reward2/takenStatus"), "Claimed");
    // The window has to be closed here, since the next event is chosen by opening it afresh.
    TapToLeave("EventsUI");

    // The hidden event's id opens its list on the first row.
    OpenOn(25);
    EXPECT_EQ(ui.Read("EventsUI/textTitle"), "Special Rewards");
    // With no row of its own to select, the id still decides the list, and the tab shown is that
    // of the first row.
    EXPECT_TRUE(ui.Shows("tabSpecialPaidEvents/EventTab3004"));
}

} // namespace
} // namespace velmor
