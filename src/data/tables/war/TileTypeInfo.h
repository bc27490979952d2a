#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// The name of a tile type.
struct TileTypeInfo : Record<TileTypeInfo> {
    using Record::Record;
    static const char* GetFilename() { return "TileTypeInfo"; }

    std::string Name = ReadString("Name");
};

} // namespace velmor
