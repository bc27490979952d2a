#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A reward of an alliance-war boss.
struct LMCBossRewardInfo : Record<LMCBossRewardInfo> {
    using Record::Record;
    static const char* GetFilename() { return "LMCBossRewardInfo"; }

    int Type = ReadInt("Type");
    IntArray Reward = ReadArrayInt("Reward"); // one reward row
    int Percent = ReadInt("Percent");
};

} // namespace velmor
