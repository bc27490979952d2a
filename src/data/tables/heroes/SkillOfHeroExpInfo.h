#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A skill level; the last row is the highest level.
struct SkillOfHeroExpInfo : Record<SkillOfHeroExpInfo> {
    using Record::Record;
    static const char* GetFilename() { return "SkillOfHeroExpInfo"; }

    int Exp = ReadInt("Exp"); // total at which the level begins
};

} // namespace velmor
