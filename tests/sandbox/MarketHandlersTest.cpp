/*
 * Checks browsing, listing and buying on the equipment market through a joined player's session.
 * Fetch asks for a page and keeps the reply in the fixture, while listings and purchases are
 * judged by their outcome, the error text, and the bag, cash and own listings the client shows
 * afterwards. The refused cases run before the successful one, so the later counts also show that
 * they changed nothing.
 */
#include "SandboxPlayer.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/shop/TradeModel.h"
#include "state/requests/shop/ShopResponses.h"
#include "state/rules/shop/EquipmentMinPrice.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MarketHandlers : public SandboxTest {
protected:
    MarketHandlers() { Join(); }

    // Hands the test only pieces that are not empty. It throws when none matches, because there is
    // no piece to return and the test cannot go on without one.
    Ref<Equipment> FirstPiece(const std::function<bool(const Equipment&)>& matches)
    {
        for (const auto& [id, piece] : Client().Inventory().Equipments())
            if (!piece->IsEmpty() && matches(*piece))
                return piece;
        throw std::logic_error("no such piece in the bag");
    }

    // Waits for a page of up to six records. The returned reference points into fetched, so the
    // next call replaces what it shows; finish reading one page before asking for another.
    const FetchFromMarketResponse& Fetch(int kind, int type, int page)
    {
        // Cleared so that the wait below ends on the new reply and not on the previous one.
        fetched.reset();
        Session().NET_FetchMarket(kind, type, page, 6,
                                  Owned([this](const FetchFromMarketResponse& reply) { fetched = reply; }));
        Until([this] { return fetched.has_value(); });
        return *fetched;
    }

    std::optional<FetchFromMarketResponse> fetched;
};

// Summary starts with the total and then counts each kind: 2 + 4 + 1 + 2 + 3 + 11 = 23. Summary2
// splits the chosen kind by type, and its 1 + 8 + 1 + 0 + 0 + 1 gives the 11 of kind 6.
TEST_F(MarketHandlers, PagesAreCountedByKindAndByTypeWithinTheKind)
{
    const FetchFromMarketResponse& all = Fetch(0, 3, 0);
    ASSERT_TRUE(all.Success());
    EXPECT_THAT(all.Summary, ElementsAre(23, 2, 4, 1, 2, 3, 11)) << "the role's own listing is a Ranger weapon";
    EXPECT_EQ(all.BoardSize, 23) << "the type is not filtered for all kinds";
    ASSERT_EQ(all.Records.size(), 6u);
    for (size_t i = 1; i < all.Records.size(); ++i)
        EXPECT_GE(all.Records[i - 1]->CreateAt(), all.Records[i]->CreateAt()) << "newest first";

    // Pages count from 0, so of the 8 listings of this type page 0 holds six and page 1 the other
    // two.
    const FetchFromMarketResponse& armours = Fetch(6, 1, 1);
    EXPECT_THAT(armours.Summary2, ElementsAre(1, 8, 1, 0, 0, 1));
    EXPECT_EQ(armours.BoardSize, 8);
    EXPECT_EQ(armours.Records.size(), 2u);
    EXPECT_EQ(Fetch(6, 1, 5).Records.size(), 0u) << "past the end is an empty page";
}

// The floor itself is an accepted price and one less is refused. The gemmed piece and the seal are
// offered at 100,000 to be refused for what they are, not for a low price.
TEST_F(MarketHandlers, AListingNeedsAFreePieceAtItsFloorAndAPlaceAmongFive)
{
    const Ref<Equipment> gemmed = FirstPiece([](const Equipment& piece) { return piece.Geme1() > 0; });
    const Ref<Equipment> seal = FirstPiece([](const Equipment& piece) { return piece.IsSeal(); });
    const Ref<Equipment> free = FirstPiece([](const Equipment& piece) {
        return !piece.IsSeal() && piece.Geme1() <= 0 && piece.Geme2() <= 0 && piece.Geme3() <= 0;
    });
    const int floor = DataHelper::EquipmentMinPrice(*free);
    const struct {
        const char* reason;
        int equipId, price;
    } refused[] = {
        {"gems out", gemmed->Id(), 100'000},
        {"Seals cannot", seal->Id(), 100'000},
        {"below", free->Id(), floor - 1},
        {"not in your bag", 99'999, 100'000},
    };
    for (const auto& [reason, equipId, price] : refused) {
        Session().NET_AddToMarket(equipId, price, Reply());
        EXPECT_FALSE(Outcome()) << reason;
        EXPECT_THAT(error, HasSubstr(reason));
    }
    EXPECT_EQ(Client().TradeData().Records().Count(), 1) << "only the role's own first listing";

    Session().NET_AddToMarket(free->Id(), floor, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Client().TradeData().Records().Count(), 2);
    EXPECT_FALSE(Client().Inventory().Equipments().Contains(free->Id()));

    // Three copies of an own listing join the two already there, which makes five, so the next one
    // is refused.
    Edit([](sandbox::Role& role) {
        const sandbox::Listing own = role.Market.rbegin()->second;
        for (int id = 9001; id <= 9003; ++id)
            role.Market[id] = own;
    });
    // Picked anew, because the earlier free piece has left the bag for the market.
    const Ref<Equipment> another = FirstPiece([](const Equipment& piece) {
        return !piece.IsSeal() && piece.Geme1() <= 0 && piece.Geme2() <= 0 && piece.Geme3() <= 0;
    });
    Session().NET_AddToMarket(another->Id(), 1'000'000, Reply());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("five pieces"));
}

// A purchase repeats the owner, price and creation time the buyer saw, and each must still match.
// A different owner or a time one off counts as already sold, while a price one off is reported as
// changed.
TEST_F(MarketHandlers, ABuyerMustNameTheListingAsItWasAndPayItsPrice)
{
    const Ref<TradeRecord> listing = Fetch(6, 0, 0).Records.at(0);
    const int64_t cash = Game().Cash();
    const struct {
        const char* reason;
        std::string owner;
        int price;
        int64_t createdAt;
    } refused[] = {
        {"sold already", "seller-2", listing->Price(), listing->CreateAt()},
        {"sold already", listing->OwnerId(), listing->Price(), listing->CreateAt() + 1},
        {"price has changed", listing->OwnerId(), listing->Price() - 1, listing->CreateAt()},
    };
    for (const auto& [reason, owner, price, createdAt] : refused) {
        Session().NET_BuyFromMarket(listing->Id(), owner, price, createdAt, Reply(), false);
        EXPECT_FALSE(Outcome()) << reason;
        EXPECT_THAT(error, HasSubstr(reason));
    }
    EXPECT_EQ(Game().Cash(), cash);

    const int pieces = Client().Inventory().Equipments().Count();
    Session().NET_BuyFromMarket(listing->Id(), listing->OwnerId(), listing->Price(), listing->CreateAt(), Reply(),
                                false);
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Game().Cash(), cash - listing->Price());
    EXPECT_EQ(Client().Inventory().Equipments().Count(), pieces + 1);
    // The same details that just worked are sent again, so only the earlier sale can make them
    // fail.
    Session().NET_BuyFromMarket(listing->Id(), listing->OwnerId(), listing->Price(), listing->CreateAt(), Reply(),
                                false);
    EXPECT_FALSE(Outcome()) << "a listing is sold once";

    // The details are taken from the role's own record and are correct, which leaves ownership as
    // the reason for the refusal.
    const Ref<TradeRecord> own = Client().TradeData().Records().begin()->second;
    Session().NET_BuyFromMarket(own->Id(), own->OwnerId(), own->Price(), own->CreateAt(), Reply(), false);
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("your own"));
}

} // namespace
} // namespace velmor
