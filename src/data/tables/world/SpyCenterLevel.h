#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A spy level, 1 to 14.
struct SpyCenterLevel : Record<SpyCenterLevel> {
    using Record::Record;
    static const char* GetFilename() { return "SpyCenterLevel"; }

    int Point = ReadInt("Point");
    std::string Des = ReadString("Des");
};

} // namespace velmor
