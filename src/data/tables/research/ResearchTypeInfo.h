#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A category of the research tree.
struct ResearchTypeInfo : Record<ResearchTypeInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ResearchTypeInfo"; }

    std::string Name = ReadString("Name");
    IntArray Cells = ReadArrayInt("Cells"); // ResearchPosInfo ids
};

} // namespace velmor
