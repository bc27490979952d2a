/*
 * Gathers what depends on an equipment's quality, from its bonus and level cap to prices and
 * experience, reading it all at construction.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An equipment quality.
struct QualityInfo : Record<QualityInfo> {
    using Record::Record;
    static const char* GetFilename() { return "QualityInfo"; }

    std::string Name = ReadString("Name");
    int Bonus = ReadInt("Bonus");
    int MaxLevel = ReadInt("MaxLevel");
    int NeedItemId = ReadInt("NeedItemId");
    int NeedItemQuantity = ReadInt("NeedItemQuantity");
    // Arrays, unlike the single NeedItemId, so selling can involve several items.
    IntArray SellItemId = ReadArrayInt("SellItemId");
    IntArray SellItemQuantity = ReadArrayInt("SellItemQuantity");
    int MinimunMarketPrice = ReadInt("MinimunMarketPrice");
    int BreakthroughExp = ReadInt("BreakthroughExp");
    int ReceiveSealExp = ReadInt("ReceiveSealExp");
};

} // namespace velmor
