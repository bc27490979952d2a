#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A member's title in the alliance war.
struct LMCTitleInfo : Record<LMCTitleInfo> {
    using Record::Record;
    static const char* GetFilename() { return "LMCTitleInfo"; }

    std::string Name = ReadString("Name");
    IntArray BonusDmg = ReadArrayInt("BonusDmg");
};

} // namespace velmor
