/*
 * Constructing a row reads its three integers, each found by the column name passed to ReadInt.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A special-upgrade level.
struct DacCheLevelInfo : Record<DacCheLevelInfo> {
    using Record::Record;
    static const char* GetFilename() { return "DacCheLevelInfo"; }

    int NeedTinhSa = ReadInt("NeedTinhSa");
    int ReceiveTinhSa = ReadInt("ReceiveTinhSa");
    int MinPrice = ReadInt("MinPrice");
};

} // namespace velmor
