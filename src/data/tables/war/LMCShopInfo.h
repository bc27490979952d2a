#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An offer of the alliance-war shop.
struct LMCShopInfo : Record<LMCShopInfo> {
    using Record::Record;
    static const char* GetFilename() { return "LMCShopInfo"; }

    std::string Name = ReadString("Name");
    int ItemHandler = ReadInt("ItemHandler");
    IntArray Reward = ReadArrayInt("Reward"); // one reward row
    int Max = ReadInt("Max");
    int NeedResType = ReadInt("NeedResType");
    IntArray NeedResQuantity = ReadArrayInt("NeedResQuantity"); // by purchases made; the last repeats
    IntArray CashPrice = ReadArrayInt("CashPrice");             // by cash purchases made; the last repeats
    int Report = ReadInt("Report");
    std::string Des = ReadString("Des");
};

} // namespace velmor
