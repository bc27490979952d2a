#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// The wording and guided steps of a chapter quest.
struct ChapterQuestInfo : Record<ChapterQuestInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ChapterQuestInfo"; }

    int NameType = ReadInt("NameType");                  // selects the arguments of Name and Description
    std::string Name = ReadString("Name");               // a format text
    std::string Description = ReadString("Description"); // a format text
    IntArray Steps = ReadArrayInt("Steps");              // NewBieQuestStepInfo ids
};

} // namespace velmor
