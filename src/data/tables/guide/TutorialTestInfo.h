#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A question of the tutorial quiz.
struct TutorialTestInfo : Record<TutorialTestInfo> {
    using Record::Record;
    static const char* GetFilename() { return "TutorialTestInfo"; }

    std::string Question = ReadString("Question");
    std::string TrueAnswer = ReadString("TrueAnswer");
    std::string FalseAnswer = ReadString("FalseAnswer");
};

} // namespace velmor
