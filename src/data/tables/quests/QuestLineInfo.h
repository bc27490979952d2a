#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A quest line; a chapter's newbie quests are the line with the chapter's id.
struct QuestLineInfo : Record<QuestLineInfo> {
    using Record::Record;
    static const char* GetFilename() { return "QuestLineInfo"; }

    IntArray Begin = ReadArrayInt("Begin"); // QuestInfo ids
};

} // namespace velmor
