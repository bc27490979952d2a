#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A group of heroes who strengthen one another; see HeroInfo::LienHop.
struct LienHopInfo : Record<LienHopInfo> {
    using Record::Record;
    static const char* GetFilename() { return "LienHopInfo"; }

    std::string Name = ReadString("Name");
    IntArray heroes = ReadArrayInt("heroes"); // HeroInfo ids
};

} // namespace velmor
