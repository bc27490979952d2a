/*
 * Follows the VIP window from claiming the daily reward through adding time and points to the top
 * level and expiry, and checks the labels, the messages sent and the client's VIP state. Further
 * tests cover a player at level zero and the way into the same time dialog from the bag. Server
 * answers arrive after the tap, so the tests wait for the model or the widget to change before
 * they compare. Edits to the sandbox role set up states that would take long to reach by play.
 */
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/shop/VipInfo.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "features/equipment/inventory/InventoryGridItemUI.h"
#include "sandbox/world/Role.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/GameModel.h"
#include "state/rules/shop/ShopLists.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"

#include <algorithm>

namespace velmor {
namespace {

using testing::ElementsAre;

// The id looked for in the bag and expected in the UseItem message; using one adds 1800 seconds.
constexpr int HalfHourOfVip = 16;
// Expected as the first field of BuyVipItem, ahead of the price.
constexpr int PromotionShop = 1;

class VipJourney : public Journey {
protected:
    void OpenVip()
    {
        ui.Tap("HomePlayerCard/buttonVip");
        ui.WaitFor("VipUI/selectedVipLevel");
        ui.Wait(0.5);
    }

    // Fetches the state on each call, so the waiting conditions below see updates as they come in.
    const PackVipInfo& Vip() { return Client().GameModel().VipInfo(); }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("shop/vip/{0}", name)); }
};

// One continuous run in which each stage builds on the one before: the player starts at level 2,
// buys level 3, is set to 14, buys 15 and then expires. Moving a stage changes what the later ones
// find.
TEST_F(VipJourney, PagesClaimsUsesBuysUpToTheTopAndRunsOut)
{
    EnterHome();
    OpenVip();
    Shot("vip");
    EXPECT_EQ(ui.Read("VipUI/selectedVipLevel"), "VIP 2/15") << "opens on the player's level";
    EXPECT_FALSE(ui.Find("VipUI/vipImage").Property<bool>("grey"));
    EXPECT_TRUE(ui.Shows("VipUI/objGetRewards"));
    ui.Tap("VipUI/objNext");
    EXPECT_EQ(ui.Read("VipUI/selectedVipLevel"), "VIP 3/15");
    EXPECT_FALSE(ui.Shows("VipUI/objGetRewards")) << "another level's reward is only shown";
    EXPECT_TRUE(ui.Shows("VipUI/objDailyRewardText"));
    Shot("vip-next");
    // Back to the player's own level, the page on which the reward can be claimed.
    ui.Tap("VipUI/objPrev");

    ui.Tap("VipUI/objGetRewards");
    ui.WaitFor("GiftCodeRewardsUI");
    EXPECT_THAT(LastSent(Command::EventReward, 1), ElementsAre(6));
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    ui.WaitFor("VipUI/objReceivedRewards");
    EXPECT_FALSE(ui.Shows("VipUI/objGetRewards")) << "claimed once a day";

    // Kept from before the item is used, because the new end must be exactly this plus 1800
    // seconds. Time is added to what is left, not counted from now.
    const int64_t endsAt = Vip().ExpiredAt();
    TapToOpen("VipUI/buttonAddTime", "VipAddTimeUI");
    Shot("time-items");
    EXPECT_EQ(ui.Read("VipAddTimeUI/VipAddTimeCell[0]/quanlity"), "Owned: 2");
    ui.Tap("VipAddTimeUI/VipAddTimeCell[0]/objBtnUse");
    ui.WaitUntil([&] { return Vip().ExpiredAt() == endsAt + 1800; }, "half an hour more");
    EXPECT_THAT(LastSent(Command::UseItem, 1), ElementsAre(HalfHourOfVip));
    // Waited for separately from the model, since the row may still show the old count when the
    // end time has already moved.
    ui.WaitUntil([&] { return ui.Read("VipAddTimeUI/VipAddTimeCell[0]/quanlity") == "Owned: 1"; }, "the row redrawn");
    TapToLeave("VipAddTimeUI");

    TapToOpen("VipUI/objBtnAddExp", "VipAddExpUI");
    Shot("exp-items");
    // Worked out before buying, from the points still missing, so this one purchase has to lift
    // the player exactly from level 2 to 3.
    const int price = DataHelper::CashFromVIPExp(Client().VipExpToNextLevel());
    EXPECT_EQ(ui.Read("VipAddExpUI/VipAddTimeCell[0]/cash"), Format("{0}", price));
    const int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
    ui.Tap("VipAddExpUI/VipAddTimeCell[0]/objBtnBuy");
    ConfirmSpending();
    ui.WaitUntil([&] { return Vip().Level() == 3; }, "the next level");
    EXPECT_THAT(LastSent(Command::BuyVipItem, 2), ElementsAre(PromotionShop, price));
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash - price);

    // Puts the player 150 points short of the top while the dialog is open: if level 15 needs
    // 1000, the role gets 850. The open row must take up the new price by itself, and the "14" it
    // shows is cash, not the level.
    Edit([](sandbox::Role& role) {
        role.VipLevel = 14;
        role.VipExp = VipInfo::Get(15).Exp - 150;
    });
    ui.WaitUntil([&] { return ui.Read("VipAddExpUI/VipAddTimeCell[0]/cash") == "14"; }, "150 points priced anew");
    ui.Tap("VipAddExpUI/VipAddTimeCell[0]/objBtnBuy");
    ConfirmSpending();
    // The dialog has to close on its own at the top level, as nothing is left to buy; no tap
    // leaves it.
    ui.WaitUntilGone("VipAddExpUI");
    EXPECT_THAT(LastSent(Command::BuyVipItem, 2), ElementsAre(PromotionShop, 14));
    EXPECT_EQ(Vip().Level(), 15);
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("VipUI/selectedVipLevel"), "VIP 15/15");
    // Level 15 has no next page and no further points to earn, so those controls disappear and the
    // bar stays full.
    EXPECT_FALSE(ui.Shows("VipUI/objNext"));
    EXPECT_FALSE(ui.Shows("VipUI/objBtnAddExp"));
    EXPECT_FALSE(ui.Shows("VipUI/vipExp"));
    EXPECT_EQ(Slider(ui.Find("VipUI/vipBar")).Value(), 1.0);
    Shot("top");

    // Two seconds ahead, so that VIP is still running at first and the window has to notice the
    // end while it is open.
    Edit([now = Client().ServerNow()](sandbox::Role& role) { role.VipEndsAt = now + 2; });
    ui.WaitUntil([&] { return ui.Shows("VipUI/objGroupDisable"); }, "VIP to run out", 10);
    EXPECT_FALSE(ui.Shows("VipUI/objGroupActive"));
    ui.Wait(1);
    EXPECT_TRUE(ui.Find("VipUI/vipImage").Property<bool>("grey")) << "the emblem greys at the next redraw";
    EXPECT_TRUE(ui.Shows("VipUI/buttonActive"));
    Shot("expired");
}

TEST_F(VipJourney, AtLevelZeroTheFirstPageOpens)
{
    EnterHome();
    // Level, points and end time are cleared together, before the window opens and picks its page.
    Edit([](sandbox::Role& role) {
        role.VipLevel = 0;
        role.VipExp = 0;
        role.VipEndsAt = 0;
    });
    OpenVip();
    EXPECT_EQ(ui.Read("VipUI/selectedVipLevel"), "VIP 1/15");
    EXPECT_FALSE(ui.Shows("VipUI/objPrev")) << "no page 0";
    // Page 1 is shown although the player is at level 0, so it is not their own level and offers
    // nothing to claim.
    EXPECT_FALSE(ui.Shows("VipUI/objGetRewards"));
    EXPECT_EQ(ui.Read("VipUI/vipDescription"), VipInfo::Get(1).Description);
    Shot("level-zero");
}

TEST_F(VipJourney, TheBagUsesVipItemsThroughTheirDialog)
{
    EnterHome();
    ui.Tap("HomeMenu/buttonInventory");
    WaitForState(GameState::Inventory);
    ui.Tap("InventoryUI/tabItem");
    ui.WaitFor("contentItem/gridInventory");
    const std::vector<int>& items = ui.Find("contentItem/gridInventory").Get<InventoryGridItemUI>().Items();
    const auto found = std::ranges::find(items, HalfHourOfVip);
    // Stops the test here if the item is missing; going on would turn the end position into a row
    // that does not exist.
    ASSERT_NE(found, items.end());
    const TableView table(ui.Find("contentItem/gridInventory"));
    // The grid's cells follow the order of Items(), so the position in the list is also the row:
    // an item found third has index 2.
    const int index = static_cast<int>(found - items.begin());
    // The row is brought into view and given time to settle before its screen position is read, as
    // the tap goes to a point and not to a named widget.
    table.ScrollToRow(index);
    ui.Wait(0.5);
    ui.TapAt(table.CellAt(index).ScreenRect().Center());
    ui.Step();
    TapToOpen("contentItem/btnUse", "VipAddTimeUI");
    // Still both items, so opening the dialog from the bag has used none.
    EXPECT_EQ(ui.Read("VipAddTimeUI/VipAddTimeCell[0]/quanlity"), "Owned: 2");
    EXPECT_TRUE(server.Received(Command::UseItem).empty()) << "the dialog sends, not the bag";
}

class VipOnADisplay : public VipJourney, public testing::WithParamInterface<Display> {};

TEST_P(VipOnADisplay, TheVipWindowAndItsItemsHaveRoom)
{
    DisplayTour tour(*this, GetParam(), "shop/vip/{0}-{1}");
    EnterHome();
    OpenVip();
    tour.Shot("vip");
    // Opens the points dialog from the VIP window, so the second picture shows it at the role's
    // starting level, with something left to buy.
    tour.Open("VipUI/objBtnAddExp", "VipAddExpUI", "exp-items");
}

// Repeats the test above for each display that EveryDisplay() supplies.
INSTANTIATE_TEST_SUITE_P(Shapes, VipOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
