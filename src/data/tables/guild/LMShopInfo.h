#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An offer of the guild shop.
struct LMShopInfo : Record<LMShopInfo> {
    using Record::Record;
    static const char* GetFilename() { return "LMShopInfo"; }

    int NeedXu = ReadInt("NeedXu"); // guild coins
    int Name = ReadInt("Name");
    int DailyLimit = ReadInt("DailyLimit");
    int Priority = ReadInt("Priority");
    IntArray Reward = ReadArrayInt("Reward"); // one reward row
};

} // namespace velmor
