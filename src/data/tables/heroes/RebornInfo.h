#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A rebirth, by its number.
struct RebornInfo : Record<RebornInfo> {
    using Record::Record;
    static const char* GetFilename() { return "RebornInfo"; }

    int NeedLevel = ReadInt("NeedLevel");
    int NeedGold = ReadInt("NeedGold");
    int TotalExp = ReadInt("TotalExp");
};

} // namespace velmor
