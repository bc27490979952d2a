/*
 * Reads the title row of one player level into fields as the record is constructed. Apart from
 * Name these are integers, each tied to its column by the string and not by its position.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A player's title, by player level.
struct WarlordTitleInfo : Record<WarlordTitleInfo> {
    using Record::Record;
    static const char* GetFilename() { return "WarlordTitleInfo"; }

    std::string Name = ReadString("Name");
    int NeedGlory = ReadInt("NeedGlory");
    int Strength = ReadInt("Strength");
    int Intelligence = ReadInt("Intelligence");
    int Soldiers = ReadInt("Soldiers");
    int Bonus = ReadInt("Bonus");
    int ThongSoChuan = ReadInt("ThongSoChuan");
    int NeedGoldWhenPatrol = ReadInt("NeedGoldWhenPatrol");
    int MaxCashInMarket = ReadInt("MaxCashInMarket");
};

} // namespace velmor
