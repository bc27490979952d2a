/*
 * Drives the sandbox's shop through a client session and checks both the reply and what the
 * player's cash, items and VIP state show afterwards. The fixture joins one player before each
 * test. A request stores its success in the shared outcome, which the test reads through Outcome()
 * before it sends the next one, while error holds the message of a refusal. Amounts that a
 * purchase will change are read beforehand, so the checks compare differences and not fixed
 * balances.
 */
#include "SandboxPlayer.h"
#include "data/tables/shop/ShopInfo.h"
#include "data/tables/shop/VipInfo.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/equipment/EquipmentResponses.h"
#include "state/requests/quests/QuestResponses.h"
#include "state/requests/shop/ShopResponses.h"
#include "state/rules/shop/ShopLists.h"

namespace velmor {
namespace {

using testing::HasSubstr;

constexpr int Promotion = 1;
constexpr int HalfHourOfVip = 6;
constexpr int GraniteShop = 16;

class ShopHandlers : public SandboxTest {
protected:
    ShopHandlers() { Join(); }

    /// Any reply that tells success from failure.
    template <class Response>
    Callback<const Response&> ReplyTo()
    {
        // Drops the answer to the previous request, so that an old success can't pass for the
        // reply to this one.
        outcome.reset();
        return Owned([this](const Response& reply) { outcome = reply.Success(); });
    }

    const PackVipInfo& Vip() { return Game().VipInfo(); }
};

TEST_F(ShopHandlers, AGoodIsSoldOnlyAtItsPriceAndAtMostEightAtATime)
{
    const ShopInfo& granite = ShopInfo::Get(GraniteShop);
    // Each row breaks one rule. The first offers the price of one unit for two, with a legal
    // count. Counts 9 and 0 lie just outside 1 to 8, and their cash fits the count, so the price
    // can't be the reason for the refusal.
    const struct {
        const char* reason;
        int shopId, count, cash;
    } refused[] = {
        {"price has changed", GraniteShop, 2, granite.Cash},
        {"between 1 and 8", GraniteShop, 9, granite.Cash * 9},
        {"between 1 and 8", GraniteShop, 0, 0},
        {"not sold here", Promotion, 1, 0},
    };
    const int64_t cash = Game().Cash();
    for (const auto& [reason, shopId, count, price] : refused) {
        Session().NET_BuyShopItem(shopId, count, price, ReplyTo<BuyCommomShopResponse>(), false);
        EXPECT_FALSE(Outcome()) << reason;
        EXPECT_THAT(error, HasSubstr(reason));
    }
    EXPECT_EQ(Game().Cash(), cash) << "nothing paid for a refusal";

    const int held = Client().Inventory().GetItemCount(granite.Reward.front().at(1));
    Session().NET_BuyShopItem(GraniteShop, 3, granite.Cash * 3, ReplyTo<BuyCommomShopResponse>(), false);
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Game().Cash(), cash - granite.Cash * 3);
    // Three units bring 300 items, so the count bought is multiplied by the 100 items in one unit.
    EXPECT_EQ(Client().Inventory().GetItemCount(granite.Reward.front().at(1)), held + 300);
}

TEST_F(ShopHandlers, VipItemsApplyAtOnceAndThePromotionCostsWhatTheLevelLacks)
{
    const int level = Vip().Level();
    Session().NET_BuyShopVipItem(Promotion, 1, Reply(), false);
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("price has changed"));
    // The price follows from the experience still missing at this moment, so it is worked out
    // before the purchase changes it. Paying exactly that lands on the next level with 0
    // experience left over.
    Session().NET_BuyShopVipItem(Promotion, DataHelper::CashFromVIPExp(Client().VipExpToNextLevel()), Reply(), false);
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Vip().Level(), level + 1);
    EXPECT_EQ(Vip().Exp(), 0);

    const int expiredAt = Vip().ExpiredAt();
    Session().NET_BuyShopVipItem(HalfHourOfVip, ShopInfo::Get(HalfHourOfVip).Cash, Reply(), false);
    ASSERT_TRUE(Outcome()) << error;
    // Half an hour is 1800 seconds, added to the end that VIP time already had and not to the
    // current time.
    EXPECT_EQ(Vip().ExpiredAt(), expiredAt + 1800);

    Edit([](sandbox::Role& role) { role.VipLevel = 15; });
    Session().NET_UseItem(12, 1, ReplyTo<UseItemResponse>());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("top VIP level"));
    EXPECT_EQ(Client().Inventory().GetItemCount(12), 1) << "the item is kept";
}

TEST_F(ShopHandlers, TheDailyVipRewardIsTakenOnceAndOnlyWhileVipRuns)
{
    EXPECT_TRUE(Client().Activity().EventVipData().CanGetReward());
    Session().NET_GetEventReward(6, ReplyTo<ReceiveEventRewardResponse>());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_FALSE(Client().Activity().EventVipData().CanGetReward());
    Session().NET_GetEventReward(6, ReplyTo<ReceiveEventRewardResponse>());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("already taken"));

    // Both times are cleared. With the taken time left in place, the refusal could again be
    // "already taken" and would say nothing about VIP time that has ended.
    Edit([](sandbox::Role& role) {
        role.VipRewardTakenAt = 0;
        role.VipEndsAt = 0;
    });
    Session().NET_GetEventReward(6, ReplyTo<ReceiveEventRewardResponse>());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("run out"));
}

} // namespace
} // namespace velmor
