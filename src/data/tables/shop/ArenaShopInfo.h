#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An offer of the arena shop.
struct ArenaShopInfo : Record<ArenaShopInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ArenaShopInfo"; }

    std::string Name = ReadString("Name");
    IntArray Reward = ReadArrayInt("Reward"); // one reward row
    int Max = ReadInt("Max");
    int NeedResType = ReadInt("NeedResType");
    int NeedResQuantity = ReadInt("NeedResQuantity");
    int Report = ReadInt("Report");
    int ReportCoin = ReadInt("ReportCoin");
};

} // namespace velmor
