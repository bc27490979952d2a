#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A hero level; the last row is the highest level.
struct HeroExpInfo : Record<HeroExpInfo> {
    using Record::Record;
    static const char* GetFilename() { return "HeroExpInfo"; }

    int Exp = ReadInt("Exp"); // total at which the level begins
};

} // namespace velmor
