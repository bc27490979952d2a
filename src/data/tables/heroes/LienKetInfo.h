#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A bond between heroes; see HeroInfo::LienKet.
struct LienKetInfo : Record<LienKetInfo> {
    using Record::Record;
    static const char* GetFilename() { return "LienKetInfo"; }

    std::string Name = ReadString("Name");
    IntArray heroes = ReadArrayInt("heroes"); // HeroInfo ids
};

} // namespace velmor
