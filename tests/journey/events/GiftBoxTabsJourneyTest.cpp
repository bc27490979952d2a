/*
 * Checks the tabs of the seasonal, gift-box, promotion and weekend events: their figures, dates,
 * countdowns and claims, and what they say once a gift is taken or the event is over. ShowEvent
 * opens the window afresh on an event, Claim takes a reward and checks the command behind it, and
 * Edit puts a record into the state that the next step needs. The device's clock is set far behind
 * the server's, so dates that follow the device can be told from the weekend tab, which goes by
 * the server's day.
 */
#include "base/Format.h"
#include "engine/core/Clock.h"
#include "features/events/window/OpenEvents.h"
#include "sandbox/world/Role.h"
#include "state/models/ClientModel.h"
#include "support/ScriptedDevice.h"
#include "support/ui/Journey.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr int Day = 86400, Hour = 3600;

// The offset is set in the constructor, so it is in place before a test enters home.
class GiftBoxTabsJourney : public Journey {
protected:
    // A device west of the server, whose calendar is still on the day before when the sandbox's clock starts: the
    // tabs date their events by the device.
    GiftBoxTabsJourney() { services.Device().UtcOffsetSeconds = -5 * 3600; }

    /// Opens the window afresh on that event, as its home icon does.
    void ShowEvent(int eventId)
    {
        if (ui.Shows("EventsUI"))
            TapToLeave("EventsUI");
        OpenEventsWindow(eventId);
        ui.WaitFor("EventsUI");
        ui.Wait(0.5);
    }

    /// Claims through the tab's control and takes the reward that the window shows once.
    void Claim(const std::string& control, int eventId)
    {
        // The number of claims is taken before the tap, so that a tap which sends two commands
        // fails the check below.
        const std::size_t before = server.Received(Command::EventReward).size();
        ui.Tap(control);
        ui.WaitFor("GiftCodeRewardsUI");
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
        EXPECT_EQ(server.Received(Command::EventReward).size(), before + 1);
        EXPECT_THAT(LastSent(Command::EventReward, 1), ElementsAre(eventId));
        // Leaves time for a second reward window to appear, so that the next line can catch one.
        ui.Wait(0.3);
        EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI")) << "the reward shows once";
    }

    /// The days of an event as the tab writes them.
    std::string Dates(int64_t from, int64_t to)
    {
        // Converts with the device's offset, as the tabs do; the server's calendar would give
        // another day at the clock's start.
        const auto day = [this](int64_t at) { return services.Device().LocalTime(at).ToString("dd/MM/yyyy"); };
        return Format("{0} - {1}", day(from), day(to));
    }

    // The fixed start of the clock, not the present time, so expected dates stay put when a test
    // advances the clock.
    int64_t Start() const { return ManualClock::DefaultStart; }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("events/giftbox/{0}", name)); }
};

TEST_F(GiftBoxTabsJourney, TheNewYearTabsShowTheirFiguresAndClaimEachGiftOnce)
{
    EnterHome();
    ShowEvent(16);
    Shot("new-year-market");
    const std::string tab = "tabSpecialPaidEvents/EventTabKMTet/";
    EXPECT_EQ(ui.Read(tab + "purchasedCash"), "Bought during the event: 120");
    // The event began two days before the clock's start and ends five days after it.
    EXPECT_EQ(ui.Read(tab + "eventTime"), Dates(Start() - 2 * Day, Start() + 5 * Day));
    EXPECT_FALSE(ui.Shows(tab + "gotFree"));
    Claim(tab + "objGetReward", 16);
    EXPECT_TRUE(ui.Shows(tab + "gotFree"));
    // The free gift and the one for buying are marked separately, and the claim takes only the
    // free one.
    EXPECT_FALSE(ui.Shows(tab + "gotCash"));
    EXPECT_EQ(ui.Read(tab + "status"), "Buy more to reach the next milestone.");

    ShowEvent(17);
    Shot("lucky-envelopes");
    const std::string envelopes = "tabSpecialPaidEvents/EventTabLixiTet/";
    EXPECT_EQ(ui.Read(envelopes + "purchasedStatus"), "You have bought the pack.");
    EXPECT_EQ(ui.Read(envelopes + "numGotRewards"), "1/3");
    Claim(envelopes + "objGetReward", 17);
    EXPECT_EQ(ui.Read(envelopes + "numGotRewards"), "2/3");
    EXPECT_TRUE(ui.Shows(envelopes + "objGetReward")) << "one envelope is left";

    // A single envelope, taken, says so; several say that all are taken.
    Edit([](sandbox::Role& role) { role.Seasonal.DailyRecords[29] = {0, 0, 0, 0, 1, 1, 0, 0}; });
    ui.Wait(0.5);
    ShowEvent(17);
    EXPECT_EQ(ui.Read(envelopes + "status"), "You have opened your envelope.");
    // The edit replaced the whole record, purchase included, so the line that said the pack was
    // bought now asks for it.
    EXPECT_EQ(ui.Read(envelopes + "purchasedStatus"), "Buy the pack to earn the reward.");

    ShowEvent(18);
    Shot("spring-fortune");
    Claim("tabSpecialPaidEvents/EventTabLocXuan/objGetReward", 18);
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/EventTabLocXuan/status"), "Every milestone of this event is claimed.");
}

TEST_F(GiftBoxTabsJourney, GiftBoxesCountWhatIsLeftAndStopCountingDownOnceOver)
{
    EnterHome();
    ShowEvent(27);
    Shot("midwinter-gifts");
    const std::string tab = "tabSpecialPaidEvents/tabDec2017/";
    EXPECT_EQ(ui.Read(tab + "numOfGifts"), "3/5");
    EXPECT_EQ(ui.Read(tab + "purchasedCash"), "1,500");
    EXPECT_EQ(ui.FindAll(tab + "GiftItemCell").size(), 4u) << "the event's four gifts";
    EXPECT_TRUE(ui.Shows(tab + "timerGroup"));
    // Kept as text: the test needs only that the timer reads differently two seconds later, not
    // what it reads.
    const std::string before = ui.Read(tab + "timer");
    ui.Wait(2);
    EXPECT_NE(ui.Read(tab + "timer"), before) << "the countdown runs";
    Claim(tab + "objGetReward", 27);
    // Gift boxes count down what is left, from 3/5 to 2/5, while the envelopes count up what is
    // taken, from 1/3 to 2/3.
    EXPECT_EQ(ui.Read(tab + "numOfGifts"), "2/5");

    // Every gift opened and the event still on: no claim, and the countdown goes on.
    ShowEvent(28);
    const std::string opened = "tabSpecialPaidEvents/tabJan2018/";
    EXPECT_EQ(ui.Read(opened + "numOfGifts"), "0/3");
    EXPECT_FALSE(ui.Shows(opened + "objGetReward"));
    EXPECT_EQ(ui.Read(opened + "status"), "Top up to reach the next milestone.");
    EXPECT_TRUE(ui.Shows(opened + "timerGroup"));

    ShowEvent(29);
    const std::string over = "tabSpecialPaidEvents/tabLunar2018/";
    EXPECT_EQ(ui.Read(over + "status"), "This event is over.");
    EXPECT_FALSE(ui.Shows(over + "timerGroup"));

    ShowEvent(34);
    Shot("merchants-surprise");
    const std::string merchant = "tabPaidEvents/EventTabSuKienKM/";
    EXPECT_EQ(ui.FindAll(merchant + "GiftItemCell").size(), 3u) << "the server's three gifts";
    Claim(merchant + "objGetReward", 34);
    EXPECT_EQ(ui.Read(merchant + "numOfGifts"), "2/4");
}

TEST_F(GiftBoxTabsJourney, ThePromotionSellsItsStoneThroughTheShopsDialog)
{
    EnterHome();
    // Read before the purchase, so that the price can be checked as a difference whatever the
    // player starts with.
    const int64_t cash = Client().GameModel().Cash();
    ShowEvent(33);
    Shot("enchanters-sale");
    const std::string tab = "tabSpecialPaidEvents/EventTabEnchantSeal/";
    EXPECT_EQ(ui.Read(tab + "itemCash"), "5");
    EXPECT_FALSE(ui.Shows(tab + "status"));
    EXPECT_FALSE(ui.Shows(tab + "objBtn2"));
    TapToOpen(tab + "objtBtnBuy", "BuyShopItemUI");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ConfirmSpending();
    ui.WaitFor("GiftCodeRewardsUI");
    // The last value is the price: the same 5 that the tab shows and that the cash drops by below.
    EXPECT_THAT(LastSent(Command::BuyShopItem, 3), ElementsAre(58, 1, 5));
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("BuyShopItemUI")) << "the buy dialog closes on success";
    EXPECT_EQ(Client().GameModel().Cash(), cash - 5);

    // Over: no buying, and the tab says so.
    Edit([](sandbox::Role& role) { role.Seasonal.Records[33] = {0, 0, 0, 0, 1}; });
    ui.Wait(0.5);
    // ShowEvent closes the window and opens it again, so event 33 is drawn anew from the edited
    // record after another event has been shown.
    ShowEvent(1);
    ShowEvent(33);
    EXPECT_FALSE(ui.Shows(tab + "objtBtnBuy"));
    EXPECT_EQ(ui.Read(tab + "status"), "The event is over.");
    EXPECT_FALSE(ui.Shows(tab + "timerGroup"));
}

TEST_F(GiftBoxTabsJourney, TheWeekendTabReadsTheServersDayAtLogin)
{
    EnterHome();
    SettleTheWars();
    // The sandbox's clock starts on a Monday.
    ShowEvent(11);
    Shot("weekend-hero-weekday");
    const std::string tab = "tabPaidEvents/EventTabWeekendHero/";
    EXPECT_EQ(ui.Read(tab + "statusEvent"), "This event runs on Saturdays and Sundays.");
    Edit([](sandbox::Role& role) { role.Seasonal.DailyRecords[18] = {0, 0, 0, 0, 0, 0}; });
    ui.Wait(0.5);
    ShowEvent(1);
    ShowEvent(11);
    // With the record all zeros there is nothing to claim on a weekday, so the button is gone and
    // both status lines name the days of the event.
    EXPECT_FALSE(ui.Shows(tab + "objButton"));
    EXPECT_EQ(ui.Read(tab + "statusReward"), "This event runs on Saturdays and Sundays.");
    TapToLeave("EventsUI");

    // Saturday, 01:00 where the server is.
    services.Clock().Advance(4 * Day + 15 * Hour);
    // The tab takes the day from the login, so moving the clock is not enough: the client has to
    // start and log in again.
    Restart();
    ResumeToHome();
    ShowEvent(11);
    Shot("weekend-hero-saturday");
    EXPECT_EQ(ui.Read(tab + "statusEvent"), "Buy the pack to earn the reward.");
    EXPECT_EQ(ui.Read(tab + "statusReward"), "Buy the weekend pack today to earn the hero experience.");

    // The entries at positions 1 and 2 turn the tab from asking for the pack to having it bought
    // with its reward waiting.
    Edit([](sandbox::Role& role) { role.Seasonal.DailyRecords[18] = {0, 1, 1, 0, 0, 0}; });
    ui.Wait(0.5);
    ShowEvent(1);
    ShowEvent(11);
    EXPECT_EQ(ui.Read(tab + "statusEvent"), "You have bought the pack.");
    Claim(tab + "objButton", 11);
    EXPECT_EQ(ui.Read(tab + "statusReward"), "Every milestone of this event is claimed.");
}

} // namespace
} // namespace velmor
