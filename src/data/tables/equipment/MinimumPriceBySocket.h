#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// What 0 to 3 empty sockets add to the market floor price.
struct MinimumPriceBySocket : Record<MinimumPriceBySocket> {
    using Record::Record;
    static const char* GetFilename() { return "MinimumPriceBySocket"; }

    int Cash = ReadInt("Cash");
};

} // namespace velmor
