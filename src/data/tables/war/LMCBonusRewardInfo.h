#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// The bonus for the day's first to fifth alliance war.
struct LMCBonusRewardInfo : Record<LMCBonusRewardInfo> {
    using Record::Record;
    static const char* GetFilename() { return "LMCBonusRewardInfo"; }

    int DropItem = ReadInt("DropItem"); // percent
    int BonusExP = ReadInt("BonusExP"); // percent
    int RegisterBonus = ReadInt("RegisterBonus");
};

} // namespace velmor
