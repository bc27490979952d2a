/*
 * Checks that the tabs and list rows of the events window keep up with the role's seasonal records
 * when these change without a claim in the window. A test enters home, opens the window on an
 * event with ShowEvent, alters a record in the sandbox through Edit, waits, and reads the widgets.
 * The edits arrive while the tab is shown, hidden, not made yet or cut off by a dropped link. Two
 * further tests cover the list that the tables give a tab and the sprite of a gift.
 */
#include "base/Format.h"
#include "data/tables/events/EventInfo.h"
#include "engine/Widgets.h"
#include "features/events/window/OpenEvents.h"
#include "journey/events/EventRows.h"
#include "sandbox/world/Role.h"
#include "state/models/ClientModel.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

/// Keys of the sandbox's records.
constexpr int NewbieRecord = 13, EnvelopeRecord = 29, FightingRecord = 16;
// Positions inside the records above, each good only with its own record: position 5 counts
// envelopes taken in record 29 but defences won in record 16.
constexpr int EnvelopesTaken = 5, NewbieNextAt = 2, DefencesWon = 5;

class EventTabsFollowJourney : public Journey {
protected:
    // Leaves a window that is still open first, so a test can go from one event to the next
    // without closing anything itself.
    void ShowEvent(int eventId)
    {
        if (ui.Shows("EventsUI"))
            TapToLeave("EventsUI");
        OpenEventsWindow(eventId);
        ui.WaitFor("EventsUI");
        ui.Wait(0.5);
    }
};

/// Puts an event in another group of the tables for the length of a test, as a server's own tables may.
class MovedEvent {
public:
    MovedEvent(int eventId, int group) : original(EventInfo::Get(eventId))
    {
        EventInfo moved = original;
        moved.Group = group;
        EventInfo::Add(moved);
    }
    // Relies on Add replacing the entry with the same id, as the constructor does.
    ~MovedEvent() { EventInfo::Add(original); }

private:
    // Held by value, so that the constructor's Add cannot alter what the destructor puts back.
    EventInfo original;
};

TEST_F(EventTabsFollowJourney, AnEventThatTheTablesPutInAnotherGroupShowsItsTabThere)
{
    EnterHome();
    // Both need a name: an unnamed temporary would restore the tables at the end of its own
    // statement, before the window opens.
    const MovedEvent envelopes(17, 1);
    const MovedEvent merchant(34, 3);
    ShowEvent(17);
    EXPECT_EQ(ui.Read("EventsUI/textTitle"), "Events");
    EXPECT_EQ(ui.Read("tabEvents/EventTabLixiTet/numGotRewards"), "1/3");
    ShowEvent(34);
    EXPECT_EQ(ui.FindAll("tabSpecialPaidEvents/EventTabSuKienKM/GiftItemCell").size(), 3u);
    ui.Tap("tabSpecialPaidEvents/'Thaw Fair'");
    EXPECT_TRUE(ui.Shows("tabSpecialPaidEvents/tabMar2018"));
    EXPECT_FALSE(ui.Shows("tabSpecialPaidEvents/EventTabSuKienKM")) << "the tab before is switched off";
    ui.ExpectTidy("an event in another group");
}

TEST_F(EventTabsFollowJourney, TheEnvelopeTabFollowsItsRecordWhileShownAndAfterTheLinkDrops)
{
    EnterHome();
    ShowEvent(17);
    const std::string tab = "tabSpecialPaidEvents/EventTabLixiTet/";
    EXPECT_EQ(ui.Read(tab + "numGotRewards"), "1/3");
    // Taken elsewhere, and pushed while the tab is open.
    Edit([](sandbox::Role& role) { role.Seasonal.DailyRecords[EnvelopeRecord][EnvelopesTaken] = 2; });
    // The window is not reopened after the edit, so the new count can only come from the shown tab
    // redrawing itself.
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read(tab + "numGotRewards"), "2/3");

    // Taken while the link is down: the sync after the reconnect redraws the tab.
    server.DropLinks();
    Edit([](sandbox::Role& role) { role.Seasonal.DailyRecords[EnvelopeRecord][EnvelopesTaken] = 3; });
    ui.WaitUntil([&] { return ui.Shows("MessageUI/buttonConfirm"); }, "the connection's loss");
    ui.Tap("MessageUI/buttonConfirm");
    ui.WaitUntilGone("LoadingUI");
    // Waits for the count itself, since the loading screen may go before the tab is redrawn.
    ui.WaitUntil([&] { return ui.Read(tab + "numGotRewards") == "3/3"; }, "the envelopes after the reconnect");
    EXPECT_FALSE(ui.Shows(tab + "objGetReward")) << "no claim for an envelope that is gone";
}

TEST_F(EventTabsFollowJourney, TheOtherSeasonalClaimsFollowTheirRecordsWhileShown)
{
    struct Case {
        int eventId;
        const char* tab;
        int record;
        std::vector<int> takenElsewhere;
    };
    // The new year's free gift, then the spring gift, each taken on another device.
    const Case cases[] = {{16, "EventTabKMTet", 30, {0, 0, 0, 1, 0, 0, 0, 120}},
                          {18, "EventTabLocXuan", 31, {0, 0, 0, 0, 0}}};
    EnterHome();
    for (const Case& c : cases) {
        ShowEvent(c.eventId);
        const std::string claim = Format("{0}/objGetReward", c.tab);
        ASSERT_TRUE(ui.Shows(claim)) << c.tab;
        Edit([&](sandbox::Role& role) {
            std::vector<int>& record = role.Seasonal.DailyRecords[c.record];
            // Overwrites the front of the record and leaves the rest; copy does not grow it, so it
            // must already be as long as the case's list. Event 16 gets eight values, with 1 at
            // index 3 and 120 at index 7.
            std::ranges::copy(c.takenElsewhere, record.begin());
        });
        ui.Wait(0.5);
        EXPECT_FALSE(ui.Shows(claim)) << c.tab << ": no claim for a gift that is gone";
    }
}

TEST_F(EventTabsFollowJourney, TheNewbieRowsDotFollowsItsRecordWhileAnotherTabIsShown)
{
    EnterHome();
    ShowEvent(3);
    // The path holds the row's position, so it names this event only while the list keeps its
    // order.
    const std::string row = EventRow(ui, "tabEvents", "New Lord's Supplies");
    ASSERT_FALSE(row.empty());
    EXPECT_TRUE(ui.Shows(row + "/objNotify"));
    ui.Tap("tabEvents/'Spoils of War'");
    // The next supplies move to tomorrow while the fighting tab is shown.
    Edit([this](sandbox::Role& role) {
        role.Seasonal.DailyRecords[NewbieRecord][NewbieNextAt] = static_cast<int>(Client().ServerNow() + 86400);
    });
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows(row + "/objNotify"));
}

TEST_F(EventTabsFollowJourney, ATabShowsTheRecordPushedBeforeItWasMadeAndWhileAnotherTabShowed)
{
    const auto defences = [this](int won) {
        Edit([won](sandbox::Role& role) { role.Seasonal.DailyRecords[FightingRecord][DefencesWon] = won; });
        ui.Wait(0.5);
    };
    EnterHome();
    ShowEvent(2);
    defences(3);
    ui.Tap("tabEvents/'Spoils of War'");
    // The count goes to 3 here and down to 2 below, so a tab that kept its old text would be
    // caught.
    EXPECT_EQ(ui.Read("tabEvents/EventTabFighting/defCount"), "Win 3 defences: 3/3") << "made after the push";

    ui.Tap("tabEvents/'VIP Daily Gift'");
    defences(2);
    ui.Tap("tabEvents/'Spoils of War'");
    EXPECT_EQ(ui.Read("tabEvents/EventTabFighting/defCount"), "Win 3 defences: 2/3") << "pushed while hidden";
}

TEST_F(EventTabsFollowJourney, TheOnlineGiftIsDrawnAsARareTimedQuestsGift)
{
    EnterHome();
    ShowEvent(8);
    EXPECT_EQ(Image(ui.Find("tabEvents/EventTabOnline/giftBox")).GetSprite().name, "delay-quest/4");
}

} // namespace
} // namespace velmor
