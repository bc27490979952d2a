#pragma once

#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

/// One active quest of a line.
class QuestAction : public SyncArrayPrimive<int> {
public:
    int QuestId() const { return At(0); }
    int Done() const { return At(1); }
    int Need() const { return At(2); }
    /// Time-limited lines only: the quest's grade, and for how long it keeps its line busy.
    int DelayType() const { return At(3); }
    int DelaySeconds() const { return At(4); }

    bool IsDone() const { return Done() >= Need(); }
};

} // namespace velmor
