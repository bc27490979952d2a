#include "features/battle/forces/SoldierPool.h"
#include "state/models/battle/ArmyForceParams.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

constexpr int Archer = 3;
constexpr int Cavalry = 5;

Ref<ArmyForceParams> Force(const std::vector<std::array<int, 3>>& troops)
{
    auto force = MakeRef<ArmyForceParams>(static_cast<int>(troops.size()));
    for (int base = 0; base < static_cast<int>(troops.size()); ++base) {
        const auto& [hero, type, number] = troops[static_cast<std::size_t>(base)];
        PackTroopParams& troop = *force->GetTroop(base);
        troop.SetHeroId(hero);
        troop.SetSoldierId(type);
        troop.SetDeployedNumber(number);
    }
    return force;
}

// What one base may take is the pool less what the other bases hold, whatever the base holds itself.
TEST(SoldierPool, ABaseTakesWhatTheOtherBasesLeave)
{
    const struct {
        const char* Name;
        std::vector<std::array<int, 3>> Troops;
        int64_t Archers;
        int64_t Cavalry;
    } cases[] = {
        {"own archers", {{1, Archer, 100}, {2, Archer, 50}, {3, Archer, 20}}, 30, 40},
        {"own cavalry", {{1, Archer, 100}, {2, Archer, 50}, {3, Cavalry, 40}}, 30, 40},
        {"empty", {{1, Archer, 100}, {2, Archer, 50}, {0, 0, 0}}, 30, 40},
        // A troop without a hero holds nobody, though a number was left on it.
        {"no hero", {{1, Archer, 100}, {0, Archer, 50}, {0, Archer, 60}}, 80, 40},
    };
    const SoldierPool pool{0, 0, 0, 180, 0, 40, 0};
    for (const auto& c : cases) {
        const SoldierPool left = DataHelper::PoolForBase(pool, *Force(c.Troops), 2);
        EXPECT_EQ(DataHelper::CountOf(left, Archer), c.Archers) << c.Name;
        EXPECT_EQ(DataHelper::CountOf(left, Cavalry), c.Cavalry) << c.Name;
    }
    EXPECT_EQ(DataHelper::CountOf(pool, 99), 0) << "an unknown kind holds none";
}

} // namespace
} // namespace velmor
