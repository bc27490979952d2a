#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A post that a hero can hold in a building.
struct FuncInfo : Record<FuncInfo> {
    using Record::Record;
    static const char* GetFilename() { return "FuncInfo"; }

    std::string Name = ReadString("Name");
    int Building = ReadInt("Building");
};

} // namespace velmor
