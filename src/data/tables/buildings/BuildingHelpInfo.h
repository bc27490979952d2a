#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// The help page of a building, by BuildingType.
struct BuildingHelpInfo : Record<BuildingHelpInfo> {
    using Record::Record;
    static const char* GetFilename() { return "BuildingHelpInfo"; }

    int HelpInfo = ReadInt("HelpInfo"); // a guide text number
};

} // namespace velmor
