#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// The name of an attribute.
struct AttibuteInfo : Record<AttibuteInfo> {
    using Record::Record;
    static const char* GetFilename() { return "AttibuteInfo"; }

    std::string Name = ReadString("Name");
};

} // namespace velmor
