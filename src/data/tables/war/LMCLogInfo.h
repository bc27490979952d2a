#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A line of the war log: 1 to 6 for the alliance war, 7 and 8 for the siege.
struct LMCLogInfo : Record<LMCLogInfo> {
    using Record::Record;
    static const char* GetFilename() { return "LMCLogInfo"; }

    int Icon = ReadInt("Icon");
    std::string text = ReadString("text"); // a format text
};

} // namespace velmor
