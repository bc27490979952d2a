#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A VIP level; the last row is the highest level.
struct VipInfo : Record<VipInfo> {
    using Record::Record;
    static const char* GetFilename() { return "VipInfo"; }

    std::string Name = ReadString("Name");
    int Exp = ReadInt("Exp"); // total at which the level begins
    std::string Description = ReadString("Description");
};

} // namespace velmor
