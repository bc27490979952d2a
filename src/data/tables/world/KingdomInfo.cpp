/*
 * Answers bonus lookups from a kingdom's loaded list columns, giving 0 when nothing matches.
 */
#include "data/tables/world/KingdomInfo.h"

#include <algorithm>

namespace velmor {

int KingdomInfo::Bonus(int bonusId) const
{
    int sum = 0;
    // The shorter list sets the limit, so an id without a value is ignored: ids {3, 5, 3} with
    // values {10, 20} give 10 for id 3.
    for (std::size_t i = 0; i < std::min(BonusIds.size(), BonusValues.size()); ++i) {
        if (BonusIds[i] == bonusId)
            sum += BonusValues[i];
    }
    return sum;
}

int KingdomInfo::DamageBonusOf(int soldierType) const
{
    return SoldierBonus.size() >= 2 && SoldierBonus[0] == soldierType ? SoldierBonus[1] : 0;
}

} // namespace velmor
