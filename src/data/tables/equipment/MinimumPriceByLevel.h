#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// What a level adds to the market floor price.
struct MinimumPriceByLevel : Record<MinimumPriceByLevel> {
    using Record::Record;
    static const char* GetFilename() { return "MinimumPriceByLevel"; }

    int Cash = ReadInt("Cash");
};

} // namespace velmor
