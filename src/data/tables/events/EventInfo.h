#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An event.
struct EventInfo : Record<EventInfo> {
    using Record::Record;
    static const char* GetFilename() { return "EventInfo"; }

    int Group = ReadInt("Group");
    std::string Name = ReadString("Name");
    int HideInEventList = ReadInt("HideInEventList"); // above 0 hides the event
    int Priority = ReadInt("Priority");
    IntArray Rewards = ReadArrayInt("Rewards"); // EventRewardInfo ids
    int GiftSource = ReadInt("GiftSource");
};

} // namespace velmor
