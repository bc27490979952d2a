#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace velmor {

class TransitionDelegate;

/// Runs the transitions, one at a time.
class SceneDirector : private RoutineOwner {
public:
    SceneDirector();
    ~SceneDirector() override;

    /// Throws when there is none.
    static SceneDirector& Instance();
    static bool IsRunningTransition();

    /// Starts it at once, or after those that were asked for earlier.
    void Transtion(std::unique_ptr<TransitionDelegate> transition);

private:
    Routine RunTransitions();

    /// The first is running.
    std::vector<std::unique_ptr<TransitionDelegate>> transitions;
};

} // namespace velmor
