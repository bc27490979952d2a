#include "data/tables/battle/SoldierInfo.h"

namespace velmor {

int SoldierInfo::ExtraDamageAgainst(int soldierType) const
{
    // An array {3, 20} gives 20 against type 3 and 0 against others.
    return GiveMoreDamageTo.size() >= 2 && GiveMoreDamageTo[0] == soldierType ? GiveMoreDamageTo[1] : 0;
}

} // namespace velmor
