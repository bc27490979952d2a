#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An offer of the cash shop.
struct ShopInfo : Record<ShopInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ShopInfo"; }

    std::string Name = ReadString("Name");
    int Cash = ReadInt("Cash");
    int Handler = ReadInt("Handler"); // 2 upgrade, 3 resource, 4 special items
    RewardRows Reward = ReadArrayIntX2("Reward");
    int ImmediateUseItem = ReadInt("ImmediateUseItem");
    int Report = ReadInt("Report");
    std::string Des = ReadString("Des");
};

} // namespace velmor
