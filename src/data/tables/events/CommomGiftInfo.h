/*
 * Builds a gift from its row at construction: two texts, a source number and the nested integer
 * rows of rewards.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A one-off gift.
struct CommomGiftInfo : Record<CommomGiftInfo> {
    using Record::Record;
    static const char* GetFilename() { return "CommomGiftInfo"; }

    std::string Title = ReadString("Title");
    RewardRows Gift = ReadArrayIntX2("Gift");
    int Source = ReadInt("Source");
    std::string Des = ReadString("Des");
};

} // namespace velmor
