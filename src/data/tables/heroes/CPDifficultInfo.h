#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A difficulty grade of tactics.
struct CPDifficultInfo : Record<CPDifficultInfo> {
    using Record::Record;
    static const char* GetFilename() { return "CPDifficultInfo"; }

    std::string Name = ReadString("Name");
    float Factor = ReadFloat("Factor");
};

} // namespace velmor
