#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A group of tabs in the game guide.
struct GuideGroupInfo : Record<GuideGroupInfo> {
    using Record::Record;
    static const char* GetFilename() { return "GuideGroupInfo"; }

    int TabStart = ReadInt("TabStart"); // GuideTabInfo id
    int TabEnd = ReadInt("TabEnd");
};

} // namespace velmor
