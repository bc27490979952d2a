/*
 * Reads a seal quality's row while the record is being constructed. The numbers are kept as the
 * reader returns them, with no scaling or clamping here.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A seal quality.
struct SealQualityInfo : Record<SealQualityInfo> {
    using Record::Record;
    static const char* GetFilename() { return "SealQualityInfo"; }

    std::string Name = ReadString("Name");
    int Bonus = ReadInt("Bonus");
    int SoldierBonus = ReadInt("SoldierBonus");
    int MaxLevel = ReadInt("MaxLevel");
    int NeedAnThach = ReadInt("NeedAnThach");
    int NeedGold = ReadInt("NeedGold");
    int ReceiveSealExp = ReadInt("ReceiveSealExp");
};

} // namespace velmor
