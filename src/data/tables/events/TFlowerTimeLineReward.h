#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A gift on the flower event's timeline.
struct TFlowerTimeLineReward : Record<TFlowerTimeLineReward> {
    using Record::Record;
    static const char* GetFilename() { return "TFlowerTimeLineReward"; }

    int NeedTFlower = ReadInt("NeedTFlower"); // petals
    RewardRows Reward = ReadArrayIntX2("Reward");
};

} // namespace velmor
