#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// The special resource that a castle may have.
struct CastleSpecialResourceInfo : Record<CastleSpecialResourceInfo> {
    using Record::Record;
    static const char* GetFilename() { return "CastleSpecialResourceInfo"; }

    std::string Name = ReadString("Name");
    std::string Description = ReadString("Description");
    std::string Bonus = ReadString("Bonus");
};

} // namespace velmor
