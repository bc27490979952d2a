/*
 * Checks the rules for loyalty, equipment sets, titles, the warlord, and releasing or retiring
 * heroes. Most tests send requests as a joined player and read the roster back from the client;
 * the set bonus test instead builds a role directly and recomputes its heroes without sending a
 * request. Heroes are picked by whether they share the player's kingdom, since that decides who
 * may become warlord.
 */
#include "SandboxPlayer.h"
#include "data/ids/EquipmentType.h"
#include "data/ids/ItemId.h"
#include "data/tables/heroes/HeroInfo.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/StartingKingdom.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/requests/heroes/HeroResponses.h"

namespace velmor {
namespace {

using testing::HasSubstr;

class HeroRosterHandlers : public SandboxTest {
protected:
    HeroRosterHandlers() { Join(); }

    const UserHeroes& Heroes() { return Client().UserHeroes(); }

    /// A hero that is not the warlord, of the player's kingdom or of another.
    int HeroOf(bool ownKingdom)
    {
        // The inner comparison tells whether the hero is from the player's kingdom; comparing that
        // with ownKingdom lets one loop serve both searches.
        for (const auto& [id, hero] : Heroes().Heroes())
            if (id != Heroes().WarlordId() &&
                (hero->HeroInfo().Kingdom == Client().IndexModel().KingdomId()) == ownKingdom)
                return id;
        ADD_FAILURE() << "no such hero";
        return 0;
    }
};

// The first argument chooses the payment: 0 for gold, 1 for cash. Gold lifts loyalty from 95 to
// 100 for 5,000 and then goes no further; one cash lifts it from 100 to 110, after which cash is
// refused as well.
TEST_F(HeroRosterHandlers, GoldRaisesLoyaltyToAHundredAndCashToTheTop)
{
    const int hero = HeroOf(false);
    Edit([hero](sandbox::Role& role) { role.Heroes.at(hero).Loyal = 95; });
    const int64_t gold = Game().Gold(), cash = Game().Cash();
    Session().NET_GainHeroLoyal(0, hero, Reply(), false);
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Client().GetHero(hero)->Loyal(), 100);
    EXPECT_EQ(Game().Gold(), gold - 5'000);

    Session().NET_GainHeroLoyal(0, hero, Reply(), false);
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("no further"));
    Session().NET_GainHeroLoyal(1, hero, Reply(), false);
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Client().GetHero(hero)->Loyal(), 110);
    EXPECT_EQ(Game().Cash(), cash - 1);
    Session().NET_GainHeroLoyal(1, hero, Reply(), false);
    EXPECT_FALSE(Outcome());
}

// Fine Dragonfire: stratagems, tactics, accuracy and melee 40 each, which no piece gives.
TEST_F(HeroRosterHandlers, AWholeSetAddsItsBonusAtItsLowestQuality)
{
    constexpr int DragonfireHelm = 31, Fine = 2, Rare = 3, Bonus = 40;
    sandbox::Role role = sandbox::StartingKingdom("u1", "Aldric", 1, 1'700'000'000);
    // The result is dereferenced unchecked, so the starting role must have a hero besides the
    // warlord.
    const int hero = std::ranges::find_if(role.Heroes, [&](const auto& h) { return h.first != role.Warlord; })->first;
    // Five pieces must give nothing and six the full bonus, so the set counts only when complete.
    for (const auto& [pieces, expected] : {std::pair{5, 0}, {6, Bonus}}) {
        std::map<int, sandbox::Piece>& worn = role.Heroes.at(hero).Worn;
        // Emptied each round, so the hero wears exactly the pieces under test.
        worn.clear();
        for (int slot = EquipmentType::Helmet; slot < EquipmentType::Helmet + pieces; ++slot) {
            sandbox::Piece piece = role.Bag.begin()->second;
            piece.at(Equipment::ITEM_TYPE) = DragonfireHelm + slot;
            // One Fine piece among Rare ones sets the quality of the whole set, so the expected
            // bonus is the Fine one.
            piece.at(Equipment::QUALITY) = slot == EquipmentType::Boots ? Fine : Rare;
            // The copied piece may carry gems, which could add attributes of their own.
            for (const int gem : {Equipment::GEM_1, Equipment::GEM_2, Equipment::GEM_3})
                piece.at(gem) = -1;
            worn[slot] = piece;
        }
        // The attributes are worked out from the worn pieces here, so this has to follow the
        // changes and come before the checks.
        sandbox::RefreshHeroes(role);
        for (const int attribute : {HeroAttributes::MUU_LUOC, HeroAttributes::CHIEN_PHAP, HeroAttributes::CHINH_XAC,
                                    HeroAttributes::GIAP_CHIEN})
            EXPECT_EQ(role.Heroes.at(hero).Attributes.at(attribute), expected)
                << pieces << " pieces, attribute " << attribute;
    }
}

// Titles maps a title to its holder, with 0 for a vacant one. Titles 1 and 7 are vacant and can be
// given, 2 is absent and so not yet owned, and 13 keeps the stranger from being released.
TEST_F(HeroRosterHandlers, TitlesAndTheWarlordKeepTheirRules)
{
    const int stranger = HeroOf(false), own = HeroOf(true);
    const int warlord = Heroes().WarlordId();
    Edit([&](sandbox::Role& role) { role.Titles = {{1, 0}, {7, 0}, {13, stranger}}; });
    PlayerSession& s = Session();
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"own kingdom", [&] { s.NET_AssignWarlord(stranger, Reply()); }},
        {"no general's title", [&] { s.NET_AssignGeneralTitle(warlord, 1, false, Reply()); }},
        {"not yet yours", [&] { s.NET_AssignGeneralTitle(own, 2, false, Reply()); }},
        {"highest title", [&] { s.NET_FastUnassignHero(stranger, Reply()); }},
        {"does not serve", [&] { s.NET_AssignWarlord(999'999, Reply()); }},
    };
    for (const auto& [reason, send] : refused) {
        send();
        EXPECT_FALSE(Outcome()) << reason;
        EXPECT_THAT(error, HasSubstr(reason));
    }
    EXPECT_EQ(Heroes().WarlordId(), warlord);

    // Moving the same hero from title 1 to title 7 must leave 1 vacant, and becoming warlord must
    // then clear 7 as well.
    s.NET_AssignGeneralTitle(own, 1, false, Reply());
    ASSERT_TRUE(Outcome()) << error;
    s.NET_AssignGeneralTitle(own, 7, false, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Heroes().Titles().Get(1), 0) << "one title a hero";
    EXPECT_EQ(Client().GetHero(own)->Title(), 7);

    s.NET_AssignWarlord(own, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Heroes().WarlordId(), own);
    EXPECT_EQ(Client().GetHero(own)->Title(), 0) << "the warlord gives up the title";
}

// Releasing takes the gear off but keeps the hero on the roster, unlike retiring, after which the
// client no longer finds the hero.
TEST_F(HeroRosterHandlers, ReleasingAHeroPutsTheGearBackInTheBag)
{
    const int hero = HeroOf(true);
    int helmet = 0;
    for (const auto& [id, piece] : Client().Inventory().Equipments())
        if (piece->EquipmentType() == EquipmentType::Helmet)
            helmet = id;
    Session().NET_EquipmentUse(helmet, hero, false, Reply());
    ASSERT_TRUE(Outcome()) << error;

    Session().NET_FastUnassignHero(hero, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_TRUE(Client().GetHero(hero)->Helmet().IsEmpty());
    EXPECT_TRUE(Client().Inventory().Equipments().Contains(helmet));
}

// The warlord's refusal comes first and must leave him in place; the other hero then goes and
// brings one summon ticket.
TEST_F(HeroRosterHandlers, TheWarlordStaysAndARetiredHeroLeavesTheRewards)
{
    const int hero = HeroOf(false);
    const int warlord = Heroes().WarlordId();
    const int tickets = Client().Inventory().GetItemCount(ItemId::SummonTicket);

    std::optional<bool> retired;
    Session().NET_QuyAn(warlord, Owned([&](const QuyAnResponse& reply) { retired = reply.Success(); }));
    // These callbacks do not go through Reply(), so the wait collects the error text itself.
    Until([&] {
        if (!Me().Dialogs.ServerErrors.empty())
            error = Me().Dialogs.ConfirmServerError().Message;
        return retired.has_value();
    });
    EXPECT_FALSE(*retired);
    EXPECT_THAT(error, HasSubstr("warlord"));

    // Without this the next wait would end at once on the warlord's answer.
    retired.reset();
    // Counts as retired only if the reply also carries a reward.
    Session().NET_QuyAn(hero, Owned([&](const QuyAnResponse& reply) { retired = reply.Success() && reply.Reward; }));
    Until([&] { return retired.has_value(); });
    EXPECT_TRUE(*retired);
    EXPECT_FALSE(Client().GetHero(hero)) << "the client is told to forget the hero";
    EXPECT_TRUE(Client().GetHero(warlord));
    EXPECT_EQ(Client().Inventory().GetItemCount(ItemId::SummonTicket), tickets + 1);
}

} // namespace
} // namespace velmor
