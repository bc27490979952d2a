/*
 * Buys goods for the guild war and pulls its ranking, checking prices, limits and versions against
 * a role that has already bought some goods. Payment by resource and payment by diamonds count
 * their purchases separately, and each climbs its own price steps. The purchases in a test
 * therefore depend on those before them, and moving one changes what the next costs.
 */
#include "SandboxPlayer.h"
#include "data/ids/ResourceType.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/guild/GuildMember.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/war/WarResponses.h"

namespace velmor {
namespace {

using testing::HasSubstr;

constexpr int Ginseng = 1;     // food, at most 5 a war, 5,000 then 10,000 then 20,000; 10, 20, 30 diamonds
constexpr int Windstep = 2;    // the starting role has bought its 3
constexpr int Poison = 3;      // merit, 50 then 100 then 200
constexpr int SiegeVolley = 5; // the siege's shop alone sells it

class WarPanelHandlers : public SandboxTest {
protected:
    WarPanelHandlers() { Join(); }

    // A cash of 0 pays with the good's own resource. Any other amount pays in diamonds and must
    // equal what the next step costs.
    bool Buy(int shopId, int count, int cash, Command command = Command::LmcBuyItem)
    {
        outcome.reset();
        Session().NET_LMCBuyItem(shopId, count, cash,
                                 Owned([this](const BuyLMCItemResponse& reply) { outcome = reply.Success(); }), command,
                                 false);
        return Outcome();
    }

    const BattleModel& Battle() { return Client().BattleData(); }
};

TEST_F(WarPanelHandlers, EachWayToPayClimbsItsLadderAndALimitHolds)
{
    // The role starts with one ginseng bought in each way. Five more would pass the most of 5, and
    // 10 diamonds was the price of the first step, while the second costs 20. Eleven breaks the
    // range for a single purchase.
    const struct {
        const char* reason;
        int shopId, count, cash;
    } refused[] = {
        {"more than this war allows", Windstep, 1, 0},
        {"more than this war allows", Ginseng, 5, 0},
        {"price has changed", Ginseng, 1, 10},
        {"between 1 and 10", Ginseng, 11, 0},
        {"not sold here", 99, 1, 0},
        {"not sold here", SiegeVolley, 1, 0},
    };
    for (const auto& [reason, shopId, count, cash] : refused) {
        EXPECT_FALSE(Buy(shopId, count, cash)) << reason;
        EXPECT_THAT(error, HasSubstr(reason));
    }

    const int held = Client().Inventory().GetItemCount(65);
    // With one bought for food already, the next two cost 10,000 + 20,000 = 30,000, which 40,000
    // covers.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Food] = 40'000; });
    ASSERT_TRUE(Buy(Ginseng, 2, 0)) << error;
    EXPECT_EQ(Battle().GuildWarResBoughtItems().Get(Ginseng), 3);
    EXPECT_EQ(Client().Inventory().GetItemCount(65), held + 2);
    ASSERT_TRUE(Buy(Ginseng, 1, 20)) << "one bought already: the second step " << error;
    // The two bought for food didn't move this count: it goes from 1 to 2.
    EXPECT_EQ(Battle().GuildWarCashBoughtItems().Get(Ginseng), 2);

    EXPECT_FALSE(Buy(Poison, 3, 0)) << "180 merit is short of 50 + 100 + 200";
    ASSERT_TRUE(Buy(Poison, 1, 0)) << error;
    // The refused purchase of three took nothing, so 180 less the first step of 50 leaves 130.
    EXPECT_EQ(Battle().LMC_CongHuan(), 130);
}

TEST_F(WarPanelHandlers, ASideComesWithoutAListForTheVersionHeld)
{
    std::optional<LmcPullTopResponse> top;
    const auto pull = [&](int side, int version) {
        // Clears the last reply, or the wait below would end at once and the test would read the
        // old list.
        top.reset();
        Session().NET_LMCPullTop(5, side, version, Owned([&](const LmcPullTopResponse& reply) { top = reply; }),
                                 Command::LmcPullTop);
        Until([&] { return top.has_value(); });
    };
    // Version 0 stands for holding no list yet, so the full one comes. Sending back the version
    // received brings an empty list under the same version.
    pull(Client().CommunicationData().GuildId(), 0);
    ASSERT_FALSE(top->TopData.empty());
    EXPECT_EQ(top->TopData.front()->UserName(), "Aldric") << "the most merit";
    const int version = top->Version;
    pull(Client().CommunicationData().GuildId(), version);
    EXPECT_TRUE(top->TopData.empty());
    EXPECT_EQ(top->Version, version);
    pull(77, 0);
    EXPECT_EQ(top->TopData.size(), 12u);
}

} // namespace
} // namespace velmor
