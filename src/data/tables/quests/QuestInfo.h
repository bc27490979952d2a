/*
 * Reads a quest's row into fields at construction. Params is a flat integer list and Reward a set
 * of reward rows, so each goes through its own reader.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A quest of any line.
struct QuestInfo : Record<QuestInfo> {
    using Record::Record;
    static const char* GetFilename() { return "QuestInfo"; }

    std::string Name = ReadString("Name");
    int Priority = ReadInt("Priority");
    int Line = ReadInt("Line");
    int Group = ReadInt("Group");
    int Next = ReadInt("Next");
    int Action = ReadInt("Action");
    int Need = ReadInt("Need");
    IntArray Params = ReadArrayInt("Params");
    RewardRows Reward = ReadArrayIntX2("Reward");
    std::string Des = ReadString("Des"); // a format text
};

} // namespace velmor
