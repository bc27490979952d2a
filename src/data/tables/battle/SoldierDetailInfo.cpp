/*
 * Looks up a soldier level by scanning the rows; the first match in file order wins.
 */
#include "data/tables/battle/SoldierDetailInfo.h"

namespace velmor {

const SoldierDetailInfo* SoldierDetailInfo::FindLevel(int soldierType, int level)
{
    for (const SoldierDetailInfo& row : All()) {
        if (row.Type == soldierType && row.Level == level)
            return &row;
    }
    return nullptr;
}

} // namespace velmor
