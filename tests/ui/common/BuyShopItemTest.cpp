/*
 * Opens the shop purchase dialog with a rising price list and a fixed balance, works it through
 * its count field and buttons, and checks the total on display. The purchase callback only records
 * the count and cost it is given, so the tests read `bought` after tapping buy.
 */
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "support/ui/CommonUi.h"
#include "ui_common/shop/BuyShopItemUI.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

/// A shop that pays with its own currency.
class Coins final : public BuyShopItemDataSource {
public:
    std::int64_t GetAvailableCash(int) const override { return 70; }
};

class BuyShopItem : public CommonUi {
protected:
    void Open(int maxAmount)
    {
        OpenBuyShopItem(Owned([this, maxAmount](BuyShopItemUI& dialog) {
            dialog.ShowBuyItem(
                "War Banner", {10, 20, 30}, 1, RewardKind::Resource, ResourceType::Gold, 500, ResourceType::ArenaCoin,
                maxAmount, &coins,
                Owned([this](BuyShopItemUI&, int count, std::int64_t cost) { bought.emplace_back(count, cost); }));
        }));
        ui.WaitFor("BuyShopItemUI/buttonBuy");
    }

    Coins coins;
    std::vector<std::pair<int, std::int64_t>> bought;
};

TEST_F(BuyShopItem, TheLastPriceRepeatsAndTheTotalIsHandedBack)
{
    // The argument after the prices is 1, so the first unit costs the second price, 20, and not
    // 10.
    Open(5);
    EXPECT_EQ(ui.Read("BuyShopItemUI/itemCash"), "20");
    ui.Type("BuyShopItemUI/inputCount/input", "3");
    EXPECT_EQ(ui.Read("BuyShopItemUI/itemCash"), "80") << "20 + 30 + 30";
    ui.Type("BuyShopItemUI/inputCount/input", "9");
    EXPECT_EQ(ui.Read("BuyShopItemUI/inputCount/input"), "5");
    ui.Tap("BuyShopItemUI/inputCount/buttonMinus");
    ui.Tap("BuyShopItemUI/buttonBuy");
    // Typing 9 was cut to 5 and minus made it 4, so the cost is 20 + 30 + 30 + 30 = 110.
    EXPECT_THAT(bought, testing::ElementsAre(std::pair{4, std::int64_t{110}}));
    EXPECT_TRUE(ui.Shows("BuyShopItemUI")) << "the opener closes it on success";
}

TEST_F(BuyShopItem, WithoutAMaximumAnyCountIsTaken)
{
    // Here -1 stands for no maximum.
    Open(-1);
    ui.Type("BuyShopItemUI/inputCount/input", "100000");
    EXPECT_EQ(ui.Read("BuyShopItemUI/inputCount/input"), "100000");
    ui.Tap("BuyShopItemUI/buttonBuy");
    EXPECT_THAT(bought, testing::ElementsAre(std::pair{100000, std::int64_t{20} + 30 * 99'999}));
}

} // namespace
} // namespace velmor
