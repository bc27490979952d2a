#include "base/Format.h"
#include "engine/Widgets.h"
#include "features/events/window/OpenEvents.h"
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "state/models/ClientModel.h"
#include "support/ui/Journey.h"

#include <climits>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;
constexpr int UnknownId = 9999;

/// The seasonal and gift-box tabs fed records that make no sense, as a careless server might push them. The driver
/// fails the test on anything thrown, logged or drawn outside its frame.
class HostileGiftBoxTabs : public Journey {
protected:
    static FBEncode Activity() { return SyncElement(ClientModel::PROP_ACTIVITY); }

    void ShowEvent(int eventId)
    {
        if (ui.Shows("EventsUI"))
            TapToLeave("EventsUI");
        OpenEventsWindow(eventId);
        ui.WaitFor("EventsUI");
        ui.Wait(0.3);
    }
};

TEST_F(HostileGiftBoxTabs, HugeCountsShortRecordsAndTooManyGiftsFoolNoTab)
{
    EnterHome();
    const FBEncode::Entries<std::vector<int>> events = {
        {27, {0, 0, Huge, -Huge, 0, 0, Huge, Huge}}, // more gifts opened than earned, below zero
        {28, {}},                                    // every key absent
        {29, {0, 0, 1}},                             // cut short
        {31, {0, 0, -3, -9, 0, 0, -Huge, -Huge}},    // counts below zero
        {33, {0, 0, 0, 0, Huge}},
        {34, {0, 0, Huge, 0, 0, 0, -5, Huge}}};
    // Seven gifts, more than a line of the grid, one of an item the tables lack and one of a kind that does not exist.
    FBEncode::Entries<std::vector<int>> gifts;
    for (int id = 1; id <= 7; ++id)
        gifts.emplace_back(id, std::vector{id == 7 ? 77 : 2, id == 4 ? UnknownId : 51, Huge});
    PushSync(Activity()
                 .addMapArrayInt(33, events)
                 .addMapArrayInt(36, gifts)
                 .addArrayInt(18, {})
                 .addArrayInt(29, {0, 0, 0, 1, Huge, -Huge, -Huge, Huge})
                 .addArrayInt(30, {0, 1})
                 .addArrayInt(31, {0, Huge}));
    for (const int eventId : {11, 16, 17, 18, 27, 28, 29, 31, 33})
        ShowEvent(eventId);
    ShowEvent(34);
    EXPECT_EQ(ui.FindAll("tabPaidEvents/EventTabSuKienKM/GiftItemCell").size(), 10u)
        << "the three gifts and the seven pushed";
    EXPECT_EQ(ui.Read("tabPaidEvents/EventTabSuKienKM/purchasedCash"), "0");
    ShowEvent(27);
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/tabDec2017/numOfGifts"), "2147483647/2147483647");
    ShowEvent(17);
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/EventTabLixiTet/numGotRewards"), "0/2147483647");
    ShowEvent(31);
    EXPECT_EQ(ui.Read("tabSpecialPaidEvents/tabMar2018/numOfGifts"), "0/0");

    // A claim's reply that nobody asked for shows no reward.
    server.Push(Command::EventReward, FBEncode());
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI"));
    EXPECT_TRUE(server.Received(Command::EventReward).empty());
    ui.ExpectTidy("the gift-box tabs");
}

TEST_F(HostileGiftBoxTabs, AHundredThousandGiftsAllShowWithTheCellsOfAScreenful)
{
    EnterHome();
    constexpr int Gifts = 100'000;
    FBEncode::Entries<std::vector<int>> gifts;
    gifts.reserve(Gifts);
    // Gold, its amount the gift's place, so that the last gift reads apart from the first.
    for (int id = 1; id <= Gifts; ++id)
        gifts.emplace_back(id, std::vector{1, 1, id});
    PushSync(Activity().addMapArrayInt(36, gifts));
    ShowEvent(34);
    const std::string tab = "tabPaidEvents/EventTabSuKienKM/";
    const std::size_t screenful = ui.FindAll(tab + "GiftItemCell").size();
    EXPECT_GT(screenful, 0u);
    EXPECT_LE(screenful, 30u) << "cells for the gifts in view only";
    const TableView grid(ui.Find(tab + "gifts"));
    EXPECT_EQ(grid.RowCount(), Gifts);
    grid.ScrollToRow(Gifts - 1);
    ui.Wait(0.5);
    const std::vector<Node> shown = ui.FindAll(tab + "GiftItemCell");
    EXPECT_EQ(shown.size(), screenful) << "scrolling reuses the cells";
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(ui.Read(Format("{0}GiftItemCell[{1}]", tab, shown.size() - 1)), "100k");
    ui.ExpectTidy("a hundred thousand gifts");
}

} // namespace
} // namespace velmor
