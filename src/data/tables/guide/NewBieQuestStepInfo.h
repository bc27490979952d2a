#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A click step of the newbie guide.
struct NewBieQuestStepInfo : Record<NewBieQuestStepInfo> {
    using Record::Record;
    static const char* GetFilename() { return "NewBieQuestStepInfo"; }

    std::string StrParam = ReadKey("StrParam");
    IntArray IntParams = ReadArrayInt("IntParams");
};

} // namespace velmor
