/*
 * Fills both numbers of a limit-break row from the like-named columns as the object is
 * constructed.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A limit-break level, 51 to 60.
struct BreakthroughInfo : Record<BreakthroughInfo> {
    using Record::Record;
    static const char* GetFilename() { return "BreakthroughInfo"; }

    int Exp = ReadInt("Exp");
    int BreakthroughExp = ReadInt("BreakthroughExp");
};

} // namespace velmor
