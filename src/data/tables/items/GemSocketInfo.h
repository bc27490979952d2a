/*
 * Turns a row of the gem socket table into typed fields, one named column per field, when the
 * record is constructed.
 */
#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A gem socket, 1 to 3.
struct GemSocketInfo : Record<GemSocketInfo> {
    using Record::Record;
    static const char* GetFilename() { return "GemSocketInfo"; }

    std::string Name = ReadString("Name");
    int NeedDui = ReadInt("NeedDui");
    int BreakthroughExp = ReadInt("BreakthroughExp");
    int ReceiveSealExp = ReadInt("ReceiveSealExp");
};

} // namespace velmor
