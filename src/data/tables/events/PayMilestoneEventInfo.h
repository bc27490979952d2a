/*
 * Pairs a cash threshold with its reward rows; the type itself does not compare payments against
 * it.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A payment milestone.
struct PayMilestoneEventInfo : Record<PayMilestoneEventInfo> {
    using Record::Record;
    static const char* GetFilename() { return "PayMilestoneEventInfo"; }

    int NeedCash = ReadInt("NeedCash");
    RewardRows Reward = ReadArrayIntX2("Reward");
};

} // namespace velmor
