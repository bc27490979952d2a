#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A title that a hero can be given.
struct GeneralTitleInfo : Record<GeneralTitleInfo> {
    using Record::Record;
    static const char* GetFilename() { return "GeneralTitleInfo"; }

    std::string Name = ReadString("Name");
    int Kind = ReadInt("Kind");
    int Strength = ReadInt("Strength");
    int Intelligence = ReadInt("Intelligence");
    int Soldiers = ReadInt("Soldiers");
};

} // namespace velmor
