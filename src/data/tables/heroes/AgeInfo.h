#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An age band, 1 to 4.
struct AgeInfo : Record<AgeInfo> {
    using Record::Record;
    static const char* GetFilename() { return "AgeInfo"; }

    int Effect = ReadInt("Effect");
    int Min = ReadInt("Min");
    int Max = ReadInt("Max");
};

} // namespace velmor
