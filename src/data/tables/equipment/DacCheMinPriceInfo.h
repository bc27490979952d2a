#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// What a special effect adds to the market floor price.
struct DacCheMinPriceInfo : Record<DacCheMinPriceInfo> {
    using Record::Record;
    static const char* GetFilename() { return "DacCheMinPriceInfo"; }

    int MinPrice = ReadInt("MinPrice");

    static int Key(int effectId, int effectValue) { return effectValue + effectId * 1000; }
};

} // namespace velmor
