/*
 * Reads a chapter's row at construction; Rewards arrives as RewardRows, through a different reader
 * than the scalar columns.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A chapter.
struct ChapterQuestLineInfo : Record<ChapterQuestLineInfo> {
    using Record::Record;
    static const char* GetFilename() { return "ChapterQuestLineInfo"; }

    int NextLine = ReadInt("NextLine");
    RewardRows Rewards = ReadArrayIntX2("Rewards");
    std::string Name = ReadString("Name");
};

} // namespace velmor
