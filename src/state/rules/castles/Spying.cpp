/*
 * Computes a castle's spy points from its spy center, staff and research, scaled by popularity,
 * and converts points into a level.
 */
#include "state/rules/castles/Spying.h"

#include "data/tables/world/SpyCenterLevel.h"
#include "state/rules/Percent.h"
#include "state/rules/castles/BonusSources.h"
#include "state/rules/castles/Production.h"
#include "state/rules/castles/StaffBonuses.h"

namespace velmor::DataHelper {

int SpyPoints(const CastleModel& castle, const ClientModel& client, float effect)
{
    const int64_t total = WithBonuses(SpyCenterPointBonus(castle),
                                      {SpyPointKhuMatSuBonus(castle, client), SpyPointResearchBonus(client)});
    return static_cast<int>(ScaleByPopularity(total, castle, effect));
}

int SpyPointLevel(int points)
{
    // Searches from the top, so the highest threshold reached wins. Level 1 needs no row and is
    // the fallback for low points.
    for (int level = MaxSpyLevel; level > 1; --level) {
        const SpyCenterLevel* row = SpyCenterLevel::Find(level);
        if (row && points >= row->Point)
            return level;
    }
    return 1;
}

} // namespace velmor::DataHelper
