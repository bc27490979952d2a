#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A cell of the research tree.
struct ResearchPosInfo : Record<ResearchPosInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ResearchPosInfo"; }

    std::string Name = ReadString("Name");
    int Type = ReadInt("Type"); // ResearchTypeInfo id
    int Lock = ReadInt("Lock");
    int Column = ReadInt("Column");
    int Row = ReadInt("Row");
    IntArray NeedAtleastOne = ReadArrayInt("NeedAtleastOne");
    IntArray Child = ReadArrayInt("Child"); // ResearchInfo ids
};

} // namespace velmor
