#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A tutorial step. Step 1000 ends the tutorial and has no row.
struct TutorialStepInfo : Record<TutorialStepInfo> {
    using Record::Record;
    static const char* GetFilename() { return "TutorialStepInfo"; }

    int Type = ReadInt("Type");                    // 0 a talk, otherwise a click
    std::string StrParam = ReadString("StrParam"); // a talk's words, or the name of a click's screen
    std::string WaitForUI = ReadKey("WaitForUI");
    IntArray IntParams = ReadArrayInt("IntParams");
    int Marked = ReadInt("Marked"); // above 0: progress is saved here
    int NextStep = ReadInt("NextStep");
    int ReplayStep = ReadInt("ReplayStep");
    IntArray ReplayParentSteps = ReadArrayInt("ReplayParentSteps");
};

} // namespace velmor
