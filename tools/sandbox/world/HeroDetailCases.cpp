#include "sandbox/world/HeroDetailCases.h"

#include "data/ids/RewardKind.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "sandbox/world/Treasury.h"

#include <set>

namespace velmor::sandbox {

void AddHeroDetailCases(Role& role)
{
    // The warlord keeps its count of 0; the next heroes by id are reborn once, twice, three and four times.
    int reborn = 1;
    for (auto& [id, hero] : role.Heroes) {
        if (id != role.Warlord && reborn <= 4)
            hero.Reborn = reborn++;
    }
    // A plain piece of each type, seals included, waits in the bag.
    constexpr int Quality = 1, Level = 1;
    std::set<int> types;
    for (const ClothesInfo& clothes : ClothesInfo::All()) {
        if (types.insert(clothes.Type).second)
            Grant(role, {{RewardKind::Equipment, clothes.id, Quality, Level, 0}});
    }
}

} // namespace velmor::sandbox
