#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A row of the seal event's shop; prices and limits come from the server.
struct ShopSealEventInfo : Record<ShopSealEventInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ShopSealEventInfo"; }

    int Max = ReadInt("Max");
    int OriginalCash = ReadInt("OriginalCash");
    int RealCash = ReadInt("RealCash");
    RewardRows Reward = ReadArrayIntX2("Reward");
    int Report = ReadInt("Report");
    std::string Des = ReadString("Des");
};

} // namespace velmor
