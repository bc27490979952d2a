/*
 * Pushes seasonal records with negative, huge, missing and unknown values, then opens the window
 * that draws them. Each test enters the home first, syncs one spoilt activity element over the
 * role's own, and only then opens its window, so the first drawing already uses the spoilt values.
 * The checks read the texts and marks that the player would see, and the milestone test also looks
 * at what the server received.
 */
#include "base/Format.h"
#include "engine/widgets/Button.h"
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
const std::string Markup = "<color=#ff0000>Free</color> <size=200>gems</size>";

/// The seasonal windows fed records that the realm's tables do not describe, as a careless server might push them.
/// The driver fails the test on anything thrown, logged or drawn outside its frame.
class HostileSeasonal : public Journey {
protected:
    static FBEncode Activity() { return SyncElement(ClientModel::PROP_ACTIVITY); }
};

TEST_F(HostileSeasonal, SpoiltMilestonesShowNothingToClaimAndNoNegativeTotal)
{
    EnterHome();
    // A total below zero, and statuses for fewer milestones than the table has, one of them unknown.
    PushSync(Activity().addObject(47, FBEncode().addInt(0, -5).addArrayInt(1, {7}).addLong(2, -4'000'000'000LL)));
    TapToOpen("HomeOffers/objEventPayMilestones", "EventPaymentMilestonesUI");
    EXPECT_EQ(ui.Read("EventPaymentMilestonesUI/totalCash"), "0");
    // The window has one claim button, which serves the chosen row, so each row is tapped before
    // the button is looked at.
    for (int row = 0; row < 4; ++row) {
        ui.Tap(Format("EventPaymentMilestonesUI/EventRewardRow[{0}]", row));
        EXPECT_FALSE(ui.Shows(Format("EventPaymentMilestonesUI/EventRewardRow[{0}]/objNotify", row)));
        EXPECT_FALSE(Button(ui.Find("EventPaymentMilestonesUI/buttonReward")).IsInteractable());
    }
    EXPECT_TRUE(server.Received(Command::PaymentMilestoneReward).empty());
}

TEST_F(HostileSeasonal, TheSealShopListsOnlyOfferedPacksAndNamesNoneThatTheTablesLack)
{
    EnterHome();
    // The first number of a pack is its limit. Pack 2, at -1, is dropped, so four of the five make
    // rows and pack 3 moves up to row 1. Its limit of 0 reads as no limit, and 300 cut to 200
    // saves 100 of 300, shown as -33%.
    const FBEncode::Entries<std::vector<int>> packs = {
        {1, {1, 0, 0}}, {2, {-1, 500, 350}}, {3, {0, 300, 200}}, {UnknownId, {Huge, Huge, 1}}, {4, {}}};
    const FBEncode::Entries<std::vector<int>> quests = {{1, {UnknownId, Huge, 1}}, {2, {35003, 0, 10}}};
    PushSync(Activity().addObject(50, FBEncode()
                                          .addInt(0, 35)
                                          .addLong(4, 4'000'000'000LL)
                                          .addObject(6, FBEncode().addInt(1, 35).addMapArrayInt(2, quests))
                                          .addMapInt(7, {{3, Huge}})
                                          .addMapArrayInt(9, packs)
                                          .addBoolean(10, true)));
    TapToOpen("HomeEventIcons/eventIcon35", "EventSealEnhanceUI");
    EXPECT_EQ(ui.Read("tabMain/EventSealQuestRow[0]/description"), "") << "a quest that the tables lack";
    ui.Tap("EventSealEnhanceUI/toggleShop");
    ui.Wait(0.3);
    EXPECT_EQ(ui.FindAll("tabShop/EventSealShopRow").size(), 4u) << "the pack with a limit below 0 is left out";
    EXPECT_EQ(ui.Read("tabShop/EventSealShopRow[1]/shopCount"), "No limit");
    EXPECT_EQ(ui.Read("tabShop/EventSealShopRow[1]/costSaleOff"), "-33%");
    EXPECT_EQ(ui.Read("tabShop/EventSealShopRow[3]/shopName"), "");
    EXPECT_FALSE(ui.Shows("tabShop/EventSealShopRow[3]/reward1")) << "no contents, no rewards";
    ui.ExpectTidy("the seasonal windows");
}

TEST_F(HostileSeasonal, TheFlowerWindowTakesHugeCountsAndUnknownGifts)
{
    EnterHome();
    // The second array lists the opened gifts: 1 is there beside an unknown id and a negative one,
    // and must still be recognised.
    PushSync(Activity().addArrayInt(34, {Huge, Huge, -Huge, Huge}).addArrayInt(35, {UnknownId, -1, 1}));
    TapToOpen("HomeEventIcons/eventIcon30", "Tet2018UI");
    ui.Tap("Tet2018UI/toggleQuest");
    ui.Wait(0.3);
    ui.Tap("Tet2018UI/toggleRewards");
    ui.Wait(0.3);
    ui.Tap("tabReward/gift1/button");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("TetFlowerTimeLineGiftUI")) << "gift 1 is among the opened";
    ui.ExpectTidy("the seasonal windows");
}

} // namespace
} // namespace velmor
