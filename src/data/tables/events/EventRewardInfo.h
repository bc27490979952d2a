#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A set of rewards that events hand out.
struct EventRewardInfo : Record<EventRewardInfo> {
    using Record::Record;
    static const char* GetFilename() { return "EventRewardInfo"; }

    std::string Name = ReadString("Name");
    RewardRows Reward = ReadArrayIntX2("Reward");
    int Rate = ReadInt("Rate");
};

} // namespace velmor
