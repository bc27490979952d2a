#pragma once

#include "framework/ui/ChangeWatch.h"

namespace velmor {

class GameModel;

/// Tells a screen when a research has started, ended or been shortened.
class ResearchWatch {
public:
    /// True at first, and once after each change.
    bool Changed(const GameModel& game);
    void Reset() { *this = {}; }

private:
    ChangeWatch versionResearched;
    ChangeWatch versionResearching;
};

} // namespace velmor
