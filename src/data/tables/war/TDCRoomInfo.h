#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// When a room of the DovavOzu war opens.
struct TDCRoomInfo : Record<TDCRoomInfo> {
    using Record::Record;
    static const char* GetFilename() { return "TDCRoomInfo"; }

    int Hour = ReadInt("Hour");
    int Minute = ReadInt("Minute");
    int Active = ReadInt("Active");
};

} // namespace velmor
