#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A group of skills that a re-roll draws from.
struct ChangeSkillGroupInfo : Record<ChangeSkillGroupInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ChangeSkillGroupInfo"; }

    int Price = ReadInt("Price");
    IntArray Skills = ReadArrayInt("Skills"); // empty stands for every skill
    IntArray Layout = ReadArrayInt("Layout");
};

} // namespace velmor
