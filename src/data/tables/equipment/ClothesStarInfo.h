/*
 * Holds one star row's values and computes the ids for looking rows up.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// One star count of one kind of equipment.
struct ClothesStarInfo : Record<ClothesStarInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ClothesStarInfo"; }

    int Star = ReadInt("Star");
    int Kind = ReadInt("Kind");
    float DevPoint = ReadFloat("DevPoint");
    int NeedHacThach = ReadInt("NeedHacThach");
    int SellHachThach = ReadInt("SellHachThach");
    int MinimunMarketPrice = ReadInt("MinimunMarketPrice");
    int BreakthroughExp = ReadInt("BreakthroughExp");
    int ReceiveSealExp = ReadInt("ReceiveSealExp");

    // Gives each kind six consecutive ids for 1 to 6 stars: kind 2 with 3 stars is (2 - 1) * 6 + 3
    // = 9.
    static int Key(int kind, int stars) { return (kind - 1) * 6 + stars; }
    static int SealKey(int kind) { return kind + 39; }
};

} // namespace velmor
