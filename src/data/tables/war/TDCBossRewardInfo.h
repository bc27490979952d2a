#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A reward of a DovavOzu-war boss.
struct TDCBossRewardInfo : Record<TDCBossRewardInfo> {
    using Record::Record;
    static const char* GetFilename() { return "TDCBossRewardInfo"; }

    int Type = ReadInt("Type");
    IntArray Reward = ReadArrayInt("Reward"); // one reward row
    int Percent = ReadInt("Percent");
};

} // namespace velmor
