#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A season and the bonus it brings.
struct SeasonInfo : Record<SeasonInfo> {
    using Record::Record;
    static const char* GetFilename() { return "SeasonInfo"; }

    std::string Name = ReadString("Name");
    std::string Description = ReadString("Description");
};

} // namespace velmor
