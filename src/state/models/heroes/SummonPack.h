/*
 * Names the positions of a synced integer array; the enum order is the wire order, so inserting an
 * entry shifts those after it.
 */
#pragma once

#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

/// The player's summon and patrol counters.
class SummonPack : public SyncArrayPrimive<int> {
public:
    enum Index { SUMMON_COUNT, PATROL_DAILY_COUNT, PATROL_FREE_AT, COUNT };

    int SummonCount() const { return At(SUMMON_COUNT); }
    int PatrolDailyCount() const { return At(PATROL_DAILY_COUNT); }
    int PatrolFreeAt() const { return At(PATROL_FREE_AT); }
};

} // namespace velmor
