#pragma once

#include "engine/core/Routine.h"

namespace velmor {

/// What the game does in one state. Its routines end when the state is left.
class StateHandler : public RoutineOwner {
public:
    virtual void Enter() = 0;
    /// Once a frame.
    virtual void Execute() {}
    virtual void Exit() {}
    /// In place of `Enter`, when a state that was pushed on top of this one has been left.
    virtual void EnterPop() {}
};

} // namespace velmor
