/*
 * Checks buying from the hourly and daily sale groups: which offers and prices the server accepts,
 * what is paid, and how a group is replaced at its refresh time. Ids and prices come from the
 * client's synced model, so the tests follow whatever the sandbox has put on offer.
 */
#include "SandboxPlayer.h"
#include "data/tables/shop/SaleOffInfo.h"
#include "sandbox/world/SaleOffWorld.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/shop/ShopResponses.h"

namespace velmor {
namespace {

using testing::HasSubstr;

class SaleOffHandlers : public SandboxTest {
protected:
    SaleOffHandlers() { Join(); }

    // Clears `outcome` itself because its callback does not come from `Reply`; call `Outcome`
    // afterwards to wait for the verdict.
    void Buy(int saleId, int cash)
    {
        outcome.reset();
        Session().NET_BuySaleOff(saleId, cash,
                                 Owned([this](const BuySaleOffResponse& reply) { outcome = reply.Success(); }), false);
    }

    const HourlySaleOffModel& Hourly() { return Client().Activity().HourlySaleOff(); }
};

TEST_F(SaleOffHandlers, AnOfferIsSoldOnceAtItsPriceWhileItIsOffered)
{
    ASSERT_EQ(Hourly().SaleOffListIds().Count(), sandbox::SaleOffsPerGroup);
    const int saleId = Hourly().SaleOffListIds()[0];
    const int price = Hourly().SaleOffListPrices()[0];
    ASSERT_GT(price, 0) << "the first hourly offer has the server's own price";
    const int daily = Client().Activity().DailySaleOff().SaleOffList()[0];
    // One past the last daily id. It must still have a row in the sale table, since its `RealCash`
    // is read below.
    const int notOffered = Client().Activity().DailySaleOff().SaleOffList()[sandbox::SaleOffsPerGroup - 1] + 1;
    const int64_t cash = Game().Cash();

    // The first two cases offer a wrong price for a real offer. The last pays the table's price,
    // so that only the missing offer can be the reason.
    const struct {
        const char* reason;
        int saleId, cash;
    } refused[] = {
        {"price has changed", saleId, SaleOffInfo::Get(saleId).RealCash},
        {"price has changed", daily, price},
        {"not on sale", notOffered, SaleOffInfo::Get(notOffered).RealCash},
    };
    for (const auto& [reason, id, paid] : refused) {
        Buy(id, paid);
        EXPECT_FALSE(Outcome()) << reason;
        EXPECT_THAT(error, HasSubstr(reason));
    }
    EXPECT_EQ(Game().Cash(), cash) << "nothing paid for a refusal";

    Buy(saleId, price);
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Game().Cash(), cash - price);
    EXPECT_TRUE(Hourly().IsSold(saleId));
    Buy(saleId, price);
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("already bought"));
    EXPECT_EQ(Game().Cash(), cash - price);
}

TEST_F(SaleOffHandlers, AGroupRotatesAtItsRefreshTimeWithNothingBought)
{
    const int saleId = Hourly().SaleOffListIds()[0];
    // The purchase puts an entry in the bought list, without which the empty list at the end would
    // prove nothing.
    Buy(saleId, Hourly().SaleOffListPrices()[0]);
    ASSERT_TRUE(Outcome()) << error;
    const int64_t refreshAt = Hourly().NextRefreshAt();
    // Game time moves to one second past the refresh, but the new group still has to reach the
    // client, hence the wait.
    Pass(static_cast<double>(refreshAt - Client().ServerNow()) + 1);
    Until([&] { return Hourly().NextRefreshAt() > refreshAt; });
    EXPECT_NE(Hourly().SaleOffListIds()[0], saleId);
    EXPECT_EQ(Hourly().BoughtList().Count(), 0);
}

} // namespace
} // namespace velmor
