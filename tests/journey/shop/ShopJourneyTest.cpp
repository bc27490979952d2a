/*
 * Buys from the shop's item tabs through the interface and checks that the quantity box, the price
 * shown, the message sent and the resulting stock agree. The expected goods come from the same
 * shop lists and tables that the game's rules offer, so the tests hold no item ids or prices of
 * their own. A second test covers a purchase the player cannot afford and one the server refuses,
 * and the last one pictures the windows on every display.
 */
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/shop/ShopInfo.h"
#include "engine/widgets/Button.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/shop/ShopLists.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class ShopJourney : public Journey {
protected:
    // The shop opens on the offers, so the wait is for that tab and the toggle then moves on to
    // the special goods. Callers can rely on tabSpecial being in front.
    void OpenShop()
    {
        ui.Tap("HomeMenu/buttonShop");
        ui.WaitFor("ShopUI/tabSaleOff");
        ui.Tap("ShopUI/toggleSpecial");
        ui.Wait(0.5);
    }

    /// The buy button of the tab's first good, and the dialog that it opens.
    void OpenFirstGood(std::string_view tab)
    {
        TapToOpen(Format("{0}/ShopItemRow[0]/buttonBuy", tab), "BuyShopItemUI");
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("shop/{0}", name)); }
};

TEST_F(ShopJourney, EachItemShopSellsItsGoodsAtMostEightAtATime)
{
    EnterHome();
    OpenShop();
    Shot("special");
    EXPECT_EQ(ui.Read("ShopUI/textTitle"), "Special Goods");

    // Joins a toggle, the tab it brings up and the list that should fill it; the first id in goods
    // is expected in row 0.
    struct Case {
        const char* toggle;
        const char* tab;
        std::vector<int> goods;
    };
    for (const Case& shop : {Case{"toggleSpecial", "tabSpecial", DataHelper::ShopSpecialItems()},
                             Case{"toggleUpgrade", "tabUpgrade", DataHelper::ShopUpgradeItems()},
                             Case{"toggleResource", "tabResource", DataHelper::ShopResourceItems()}}) {
        SCOPED_TRACE(shop.tab);
        ui.Tap(Format("ShopUI/{0}", shop.toggle));
        ui.Wait(0.5);
        const ShopInfo& good = ShopInfo::Get(shop.goods.front());
        EXPECT_EQ(ui.Read(Format("{0}/ShopItemRow[0]/itemName", shop.tab)), good.Name);
        Shot(shop.tab);

        OpenFirstGood(shop.tab);
        // One item in a good needs no figure on its picture.
        EXPECT_EQ(ui.Shows("BuyShopItemUI/reward/itemCell/amount"), good.Reward.front().at(2) > 1);
        // A typed 20 is cut to the limit of 8, and the steps below start from there.
        ui.Type("BuyShopItemUI/inputCount/input", "20");
        EXPECT_EQ(ui.Read("BuyShopItemUI/inputCount/input"), "8");
        // One step down to 7 shows that the total follows the count: a good at 50 must then read
        // 350. The step up returns to 8, where the plus button has to switch off.
        ui.Tap("BuyShopItemUI/inputCount/buttonMinus");
        EXPECT_EQ(ui.Read("BuyShopItemUI/itemCash"), Format("{0}", good.Cash * 7));
        ui.Tap("BuyShopItemUI/inputCount/buttonPlus");
        EXPECT_EQ(ui.Read("BuyShopItemUI/inputCount/input"), "8");
        EXPECT_FALSE(Button(ui.Find("BuyShopItemUI/inputCount/buttonPlus")).IsInteractable()) << "it stops at 8";
        Shot(Format("{0}-buy", shop.tab));

        // Cash and item count are both taken before the purchase, so the checks after it measure
        // differences and do not depend on what the role started with.
        const int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
        const int itemId = good.Reward.front().at(1);
        const int held = Client().Inventory().GetItemCount(itemId);
        ui.Tap("BuyShopItemUI/buttonBuy");
        ConfirmSpending();
        ui.WaitFor("GiftCodeRewardsUI");
        // The message carries the good's id, the count and the total for all eight, not the price
        // of one.
        EXPECT_THAT(LastSent(Command::BuyShopItem, 3), ElementsAre(good.id, 8, good.Cash * 8));
        ui.WaitUntilGone("BuyShopItemUI");
        EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash - good.Cash * 8);
        // A good may hold several of an item, so the gain is count times amount: eight goods of 3
        // each add 24. In a reward row, element 1 is the item id and element 2 the amount.
        EXPECT_EQ(Client().Inventory().GetItemCount(itemId), held + 8 * good.Reward.front().at(2));
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    }
    EXPECT_EQ(server.Received(Command::BuyShopItem).size(), 3u) << "each purchase is sent once";
}

TEST_F(ShopJourney, TooLittleCashSendsNothingAndARefusalKeepsTheDialog)
{
    EnterHome();
    const ShopInfo& good = ShopInfo::Get(DataHelper::ShopSpecialItems().front());
    // Enough for exactly two, so a count of three falls short and a single tap on minus makes the
    // purchase affordable.
    Edit([&good](sandbox::Role& role) { role.Stock[ResourceType::Cash] = good.Cash * 2; });
    OpenShop();
    OpenFirstGood("tabSpecial");
    ui.Type("BuyShopItemUI/inputCount/input", "3");
    Shot("short");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(server.Received(Command::BuyShopItem).empty());
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("BuyShopItemUI")) << "the dialog stays";

    // Goes from 3 to 2 in the dialog that stayed open, which brings the total to the whole
    // balance. That passes the client's check, so the refusal set up next is met by a message
    // really sent.
    ui.Tap("BuyShopItemUI/inputCount/buttonMinus");
    server.RefuseNext(1, "The shop is closed.");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ConfirmSpending();
    ui.WaitFor("MessageUI");
    EXPECT_THAT(LastSent(Command::BuyShopItem, 3), ElementsAre(good.id, 2, good.Cash * 2));
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "The shop is closed. (1)");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI")) << "a refusal shows no reward";
    EXPECT_TRUE(ui.Shows("BuyShopItemUI")) << "the dialog stays open";
    // The count chosen before the refusal must survive it, so the player can try again without
    // entering it anew.
    EXPECT_EQ(ui.Read("BuyShopItemUI/inputCount/input"), "2");
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), good.Cash * 2) << "nothing was paid";
}

class ShopOnADisplay : public ShopJourney, public testing::WithParamInterface<Display> {};

TEST_P(ShopOnADisplay, TheShopsAndTheirDialogHaveRoom)
{
    DisplayTour tour(*this, GetParam(), "shop/{0}-{1}");
    EnterHome();
    OpenShop();
    tour.Shot("special");
    ui.Tap("ShopUI/toggleResource");
    tour.Shot("resources");
    // Presses a button inside tabResource, so the resources toggle has to be tapped first.
    OpenFirstGood("tabResource");
    tour.Shot("buy");
}

// Each display from EveryDisplay() becomes a separate run of the test above.
INSTANTIATE_TEST_SUITE_P(Shapes, ShopOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
