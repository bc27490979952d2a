#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// One level of one guild research. The ids run from 1 without gaps.
struct LMResearchInfo : Record<LMResearchInfo> {
    using Record::Record;
    static const char* GetFilename() { return "LMResearchInfo"; }

    int Type = ReadInt("Type");
    int Name = ReadInt("Name"); // a client text number
    int Level = ReadInt("Level");
    int Effect = ReadInt("Effect");     // percent
    int TotalExp = ReadInt("TotalExp"); // total at which the level begins
};

} // namespace velmor
