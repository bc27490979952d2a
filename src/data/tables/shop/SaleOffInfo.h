/*
 * Builds a sale-off pack from its table row during construction. Both cash figures and the SaleOff
 * number come from separate columns; none is computed from the others.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A sale-off pack.
struct SaleOffInfo : Record<SaleOffInfo> {
    using Record::Record;
    static const char* GetFilename() { return "SaleOffInfo"; }

    std::string Name = ReadString("Name");
    int Removed = ReadInt("Removed");
    int Handler = ReadInt("Handler");
    int SaleOff = ReadInt("SaleOff");
    int OriginalCash = ReadInt("OriginalCash");
    int RealCash = ReadInt("RealCash");
    RewardRows Reward = ReadArrayIntX2("Reward");
    int Report = ReadInt("Report");
    std::string Des = ReadString("Des");
};

} // namespace velmor
