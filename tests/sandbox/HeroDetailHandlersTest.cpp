/*
 * Checks how heroes wear and shed equipment and how they are reborn, by sending requests as a
 * joined player and reading the hero and the bag back from the client. The helpers pick a suitable
 * hero and free pieces from the client's current data, so a test depends on what the role owns and
 * not on fixed ids. Edit supplies what the starting role lacks, such as a second pair of boots or
 * the level and gold for a rebirth.
 */
#include "SandboxPlayer.h"
#include "data/ids/EquipmentType.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/RebornInfo.h"
#include "sandbox/world/Treasury.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/requests/heroes/HeroResponses.h"

#include <optional>

namespace velmor {
namespace {

using testing::HasSubstr;

class HeroDetailHandlers : public SandboxTest {
protected:
    HeroDetailHandlers() { Join(); }

    /// A hero besides the warlord that wears nothing, at rebirth 0.
    int PlainHero()
    {
        for (const auto& [id, hero] : Client().UserHeroes().Heroes())
            if (id != Client().UserHeroes().WarlordId() && hero->IsNoEquipment() && hero->RebornCount() == 0)
                return id;
        // Marks the test as failed without ending it, so the caller goes on with id 0.
        ADD_FAILURE() << "no such hero";
        return 0;
    }

    /// The first free piece of that type in the bag.
    int FreePiece(int type)
    {
        for (const auto& [id, piece] : Client().Inventory().Equipments())
            if (piece->EquipmentType() == type)
                return id;
        ADD_FAILURE() << "no free piece of type " << type;
        return 0;
    }

    // Asks what a rebirth would give and waits for the answer; the result is empty if the request
    // is refused. The callback writes to locals by reference, so the function has to wait for done
    // before it returns.
    std::optional<ReviewRebornResponse> Preview(int heroId, int next)
    {
        std::optional<ReviewRebornResponse> preview;
        bool done = false;
        Session().NET_ReviewHeroReborn(heroId, next, Owned([&](const ReviewRebornResponse& reply) {
                                           done = true;
                                           if (reply.Success())
                                               preview = reply;
                                       }));
        // A refusal also raises a server error dialog, whose text is kept in error while waiting.
        Until([&] {
            if (!Me().Dialogs.ServerErrors.empty())
                error = Me().Dialogs.ConfirmServerError().Message;
            return done;
        });
        return preview;
    }
};

// The third argument of NET_EquipmentUse chooses the direction: false puts the piece on, true
// takes it off. A piece is in one place at a time, so wearing the helmet removes it from the bag
// and a second try finds nothing there.
TEST_F(HeroDetailHandlers, APieceMovesBetweenBagAndHeroWhole)
{
    const int hero = PlainHero(), helmet = FreePiece(EquipmentType::Helmet);
    Session().NET_EquipmentUse(helmet, hero, false, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Client().GetHero(hero)->Helmet().Id(), helmet);
    EXPECT_FALSE(Client().Inventory().Equipments().Contains(helmet));

    // What the hero does not wear, or the bag does not hold, is refused.
    Session().NET_EquipmentUse(helmet, hero, false, Reply());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("bag"));
    // This armour lies in the bag and is not worn, so it cannot be taken off.
    Session().NET_EquipmentUse(FreePiece(EquipmentType::Armor), hero, true, Reply());
    EXPECT_FALSE(Outcome());

    Session().NET_EquipmentUse(helmet, hero, true, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_TRUE(Client().GetHero(hero)->Helmet().IsEmpty());
    EXPECT_TRUE(Client().Inventory().Equipments().Contains(helmet));
}

// Two pairs of boots are needed: one to wear and one still free to be refused because the slot is
// taken. The grant therefore comes before any piece is picked.
TEST_F(HeroDetailHandlers, TheBestGoOnFreeSlotsOnlyAndEverythingComesOff)
{
    constexpr int BootsId = 6;
    // Guards the fixed id: if the table gave it another type, the later slot checks would mean
    // nothing.
    ASSERT_EQ(ClothesInfo::Get(BootsId).Type, EquipmentType::Boots);
    Edit([](sandbox::Role& role) { sandbox::Grant(role, {{RewardKind::Equipment, BootsId, 1, 1, 0}}); });
    const int hero = PlainHero(), boots = FreePiece(EquipmentType::Boots), gloves = FreePiece(EquipmentType::Gloves);
    Session().NET_FastPutOnEquipments(hero, {boots, gloves}, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_EQ(Client().GetHero(hero)->Boots().Id(), boots);
    EXPECT_EQ(Client().GetHero(hero)->Gloves().Id(), gloves);
    Session().NET_FastPutOnEquipments(hero, {FreePiece(EquipmentType::Boots)}, Reply());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("taken"));

    Session().NET_TakeOffAllEquipments(hero, Reply());
    ASSERT_TRUE(Outcome()) << error;
    EXPECT_TRUE(Client().GetHero(hero)->IsNoEquipment());
    EXPECT_TRUE(Client().Inventory().Equipments().Contains(boots));
}

// Tries the conditions one at a time: first the level is too low, then the gold is one short, then
// exactly enough, which leaves 0.
TEST_F(HeroDetailHandlers, ARebirthNeedsItsLevelAndGoldAndTheNextNumber)
{
    const int hero = PlainHero();
    const RebornInfo& first = RebornInfo::Get(1);
    // A preview is given although the hero's level is still too low for the rebirth itself.
    const std::optional<ReviewRebornResponse> preview = Preview(hero, 1);
    ASSERT_TRUE(preview);
    EXPECT_GE(preview->Level, 1);
    EXPECT_GT(preview->Power, 0);
    EXPECT_FALSE(Preview(hero, 2)) << "only the next rebirth";

    Session().NET_HeroReborn(hero, 1, Reply());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("level"));

    const int level = first.NeedLevel + 3;
    Edit([&](sandbox::Role& role) {
        role.Heroes.at(hero).Level = level;
        // Experience is set along with the level, because what remains after the rebirth is worked
        // out from it.
        role.Heroes.at(hero).Exp = HeroExpInfo::Get(level).Exp;
        role.Stock[ResourceType::Gold] = first.NeedGold - 1;
    });
    Session().NET_HeroReborn(hero, 1, Reply());
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(error, HasSubstr("Gold"));

    Edit([&](sandbox::Role& role) { role.Stock[ResourceType::Gold] = first.NeedGold; });
    // Taken again after the edits, since the first preview described the hero at the old level.
    const std::optional<ReviewRebornResponse> after = Preview(hero, 1);
    Session().NET_HeroReborn(hero, 1, Reply());
    ASSERT_TRUE(Outcome()) << error;
    const HeroModel& reborn = *Client().GetHero(hero);
    EXPECT_EQ(reborn.RebornCount(), 1);
    EXPECT_EQ(Game().Gold(), 0);
    // The preview told what the rebirth did.
    ASSERT_TRUE(after);
    EXPECT_EQ(reborn.Level(), after->Level);
    EXPECT_EQ(reborn.ExpSum(), after->Exp);
    EXPECT_EQ(reborn.Power(), after->Power);
    // Only the experience needed to reach NeedLevel is used up; what the three extra levels added
    // is carried over.
    EXPECT_EQ(reborn.ExpSum(), HeroExpInfo::Get(level).Exp - HeroExpInfo::Get(first.NeedLevel).Exp);
}

} // namespace
} // namespace velmor
