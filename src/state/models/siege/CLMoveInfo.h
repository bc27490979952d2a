#pragma once

#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

/// One figure's move in a step of the siege. The server keys it by its start cell.
class CLMoveInfo : public SyncArrayPrimive<int> {
public:
    enum class Status {
        // Resolved in this step.
        Moved = 1,
        Won,
        ReachedCastle,
        WonAndReachedCastle,
        Lost,
        // Under way until the next step.
        Walking,
        Attacking,
    };

    int AttCell() const { return At(0); }
    int DefCell() const { return At(1); }
    Status AttStatus() const { return Status{At(2)}; }

    bool IsTowardHigherIds() const { return AttCell() < DefCell(); }
};

} // namespace velmor
