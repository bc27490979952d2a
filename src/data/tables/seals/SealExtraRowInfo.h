#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An extra bonus row of a seal.
struct SealExtraRowInfo : Record<SealExtraRowInfo> {
    using Record::Record;
    static const char* GetFilename() { return "SealExtraRowInfo"; }

    int NeedGoldToOpen = ReadInt("NeedGoldToOpen");
    int NeedCashToChange = ReadInt("NeedCashToChange");
};

} // namespace velmor
