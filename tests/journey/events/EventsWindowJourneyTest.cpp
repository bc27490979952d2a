/*
 * Plays through the events window as a player does: opening it from home, switching between its
 * three lists, claiming rewards and watching the dots, counts and status lines that follow. After
 * a claim the tests compare what the player sees with the command that the server received, and in
 * two of them with the analytics. Changes from outside come through the store's listener or
 * through Edit on the sandbox's role. Rows are found by position with Row where the order matters,
 * and by name with EventRow where it does not.
 */
#include "base/Format.h"
#include "engine/device/Analytics.h"
#include "engine/device/Store.h"
#include "features/events/window/OpenEvents.h"
#include "journey/events/EventRows.h"
#include "sandbox/world/PaymentWorld.h"
#include "sandbox/world/Role.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "support/ScriptedOutside.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class EventsWindowJourney : public Journey {
protected:
    // Call it right after tapping a claim: it waits for the reward window, which must be closed
    // before the tab behind it can be used again.
    void TakeReward()
    {
        ui.WaitFor("GiftCodeRewardsUI");
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    }

    // Reads one part of the row at a position in the list, counted from 0, so an expectation on it
    // also checks the order.
    std::string Row(std::string_view list, int row, std::string_view part)
    {
        return ui.Read(Format("{0}/EventRewardRow[{1}]/{2}", list, row, part));
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("events/window/{0}", name)); }
};

TEST_F(EventsWindowJourney, TheEventsButtonOpensThePaidEventsOnTheirFirstAndAClaimClearsItsDot)
{
    // Analytics must be available here, or the empty event list expected at the end would prove
    // nothing.
    services.Analytics().Available = true;
    EnterHome();
    TapToOpen("HomeMenu/buttonEvents", "EventsUI");
    ui.Wait(0.5);
    Shot("paid-events");
    EXPECT_EQ(ui.Read("EventsUI/textTitle"), "Top-up Rewards");
    // Of the paid events only those that run are listed, by priority.
    EXPECT_EQ(Row("tabPaidEvents", 0, "eventName"), "First Purchase");
    EXPECT_EQ(Row("tabPaidEvents", 1, "eventName"), "Monthly Chest");
    TapToLeave("EventsUI");
    OpenEventsWindow(22);
    ui.WaitFor("EventsUI");
    ui.Wait(0.5);
    // EventRow looks only through the rows that are shown, so a path that is not empty means the
    // list has moved to event 22.
    const std::string row = EventRow(ui, "tabPaidEvents", "Trials of Heroes");
    ASSERT_FALSE(row.empty()) << "scrolled into view";
    EXPECT_TRUE(ui.Shows(row + "/objNotify"));
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabLoanTheAH/purchasedCash"), "250");
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabLoanTheAH/reward1/takenStatus"), "Ready to claim");
    EXPECT_FALSE(ui.Shows("tabPaidEvents/EventTabLoanTheAH/reward2/objRewardTaken")) << "not reached";

    ui.Tap("tabPaidEvents/EventTabLoanTheAH/objGetReward");
    TakeReward();
    // Reads one value from the last claim sent, the id of the event.
    EXPECT_THAT(LastSent(Command::EventReward, 1), ElementsAre(22));
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabLoanTheAH/reward1/takenStatus"), "Claimed");
    EXPECT_FALSE(ui.Shows(row + "/objNotify"));
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabLoanTheAH/status"), "Top up to reach the next milestone.");
    EXPECT_TRUE(services.Analytics().Events.empty()) << "event 22 sends no analytics";
}

TEST_F(EventsWindowJourney, AVerifiedTopUpEarnsTheFirstPurchaseGift)
{
    services.Analytics().Available = true;
    services.Store().Available = true;
    EnterHome();
    TapToOpen("HomeMenu/buttonEvents", "EventsUI");
    ui.Wait(0.5);
    Shot("first-purchase");
    EXPECT_TRUE(ui.Shows("tabPaidEvents/EventTabPayment/timerGroup"));
    EXPECT_FALSE(ui.Shows("tabPaidEvents/EventTabPayment/btnReceive"));
    EXPECT_FALSE(ui.Shows("tabPaidEvents/EventTabPayment/receiveStatus"));
    TapToLeave("EventsUI");

    // The test plays the store's part by calling the listener itself. The receipt is made for the
    // same pack id as the purchase.
    services.Store().Listener.OnPurchased({"pack_small", "", sandbox::StoreReceipt("pack_small", "order-1")});
    // Waits until the client's own model reports a reward to claim for event 1, since the purchase
    // takes effect only after the server has answered. Opening the window sooner could still show
    // the timer.
    ui.WaitUntil([&] { return Client().Activity().IsNotifyGetReward(1, Client().ServerNow()); }, "the gift");
    TapToOpen("HomeMenu/buttonEvents", "EventsUI");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("tabPaidEvents/EventTabPayment/timerGroup"));
    ui.Tap("tabPaidEvents/EventTabPayment/btnReceive");
    TakeReward();
    EXPECT_THAT(LastSent(Command::EventReward, 1), ElementsAre(1));
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabPayment/receiveStatus"), "Every milestone of this event is claimed.");
    // Stops the test on an empty list, because back() needs at least one entry.
    ASSERT_FALSE(services.Analytics().Events.empty());
    EXPECT_EQ(services.Analytics().Events.back().first, "receive_first_purchase");
}

TEST_F(EventsWindowJourney, TheDailyEventsClaimAndFollowTheirRecords)
{
    EnterHome();
    TapToOpen("HomeMenu/buttonEvents", "EventsUI");
    // The home button opens the window on the paid events, so the daily list has to be chosen by
    // hand.
    ui.Tap("EventsUI/toggleEvents");
    ui.Wait(0.5);
    Shot("events");
    // Gathering of Heroes comes first by priority: one claim left for today.
    EXPECT_EQ(Row("tabEvents", 0, "eventName"), "Gathering of Heroes");
    EXPECT_EQ(ui.Read("tabEvents/EventTabAnhHao/daysCount"), "Days claimed: 2");
    ui.Tap("tabEvents/EventTabAnhHao/btnReceive");
    TakeReward();
    EXPECT_THAT(LastSent(Command::EventReward, 1), ElementsAre(2));
    EXPECT_EQ(ui.Read("tabEvents/EventTabAnhHao/receiveStatus"), "Every milestone of this event is claimed.");

    ui.Tap("tabEvents/'Spoils of War'");
    // The count is not capped at its goal: five wins against a goal of three read 5/3.
    EXPECT_EQ(ui.Read("tabEvents/EventTabFighting/atkCount"), "Win 3 attacks: 5/3");
    ui.Tap("tabEvents/EventTabFighting/btnReceive");
    TakeReward();
    // The attack gift is now taken and the defences are still short of three, so the status asks
    // for more battles. The push further down fills the defences and brings the claim button back.
    EXPECT_EQ(ui.Read("tabEvents/EventTabFighting/receiveStatus"), "Win more battles to earn the next gift.");

    ui.Tap("tabEvents/'VIP Daily Gift'");
    Shot("vip-gift");
    EXPECT_EQ(ui.FindAll("tabEvents/EventRewardsCell").size() > 0, true);
    EXPECT_TRUE(ui.Shows("tabEvents/EventTabRewards/m_cellTitleVip"));
    // The login title is checked as well, since a tab that showed both titles would pass the line
    // before.
    EXPECT_FALSE(ui.Shows("tabEvents/EventTabRewards/m_cellTitleLogin"));
    // Returns to the fighting tab so that the push below finds it on screen.
    ui.Tap("tabEvents/'Spoils of War'");

    // A change that the server pushes while the tab is shown redraws it.
    Edit([](sandbox::Role& role) { role.Seasonal.DailyRecords[16][5] = 3; });
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("tabEvents/EventTabFighting/defCount"), "Win 3 defences: 3/3");
    EXPECT_TRUE(ui.Shows("tabEvents/EventTabFighting/btnReceive"));
}

TEST_F(EventsWindowJourney, TheSpecialListOpensOnItsOwnEventAndGoesWhenItsEventsEnd)
{
    EnterHome();
    // Banner Day is listed after High Summer, by priority.
    TapToOpen("HomeMenu/buttonEvents", "EventsUI");
    ui.Tap("EventsUI/toggleSpecialPaidEvents");
    ui.Wait(0.5);
    Shot("special-events");
    EXPECT_EQ(Row("tabSpecialPaidEvents", 0, "eventName"), "Banner Day");
    EXPECT_EQ(Row("tabSpecialPaidEvents", 1, "eventName"), "High Summer");
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/EventTab3004/purchasedCash"), "Bought during the event: 600");
    // Taps by position, which is High Summer's only because the order was checked just above.
    ui.Tap("tabSpecialPaidEvents/EventRewardRow[1]");
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/EventTabHotSummer/status"), "You have claimed every reward of this event.");
    EXPECT_TRUE(ui.Shows("tabSpecialPaidEvents/EventTabHotSummer/timerGroup")) << "it still runs";

    Edit([](sandbox::Role& role) {
        // The reference is needed to change the role's own records. The parentheses make thirteen
        // entries of 1; braces would make a record of two entries, 13 and 1.
        for (auto& [id, record] : role.Seasonal.Records)
            record = std::vector<int>(13, 1);
    });
    ui.Wait(0.5);
    // The window has stayed open throughout, so it must drop the list that it was showing and
    // choose another by itself.
    EXPECT_FALSE(ui.Shows("EventsUI/toggleSpecialPaidEvents"));
    EXPECT_EQ(ui.Read("EventsUI/textTitle"), "Top-up Rewards") << "the window moves to the paid events";
}

} // namespace
} // namespace velmor
