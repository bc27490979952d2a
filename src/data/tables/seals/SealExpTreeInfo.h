#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A seal level.
struct SealExpTreeInfo : Record<SealExpTreeInfo> {
    using Record::Record;
    static const char* GetFilename() { return "SealExpTreeInfo"; }

    int Exp = ReadInt("Exp"); // total at which the level begins
    int ReceiveSealExp = ReadInt("ReceiveSealExp");
};

} // namespace velmor
