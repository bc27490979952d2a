#pragma once

#include "base/Ref.h"
#include "engine/core/Routine.h"

namespace velmor {

/// Work that a transition hides, and waits for.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;

    /// Before the screen is covered.
    virtual void Load() {}
    /// Once it is covered.
    virtual void ActiveScene() = 0;
    virtual bool IsFinished() const = 0;
};

class TransitionDelegate {
public:
    virtual ~TransitionDelegate() = default;

    virtual Routine Execute() = 0;
};

/// Covers the screen, waits for the loader, and uncovers it. A callback that throws does not leave the cover up.
class SceneTransitionSequential : public TransitionDelegate {
public:
    Routine Execute() override;

    Ref<SceneLoader> Loader;
    Callback<> OnStepOutEnter;
    Callback<> OnStepOutDidFinish;
    Callback<> OnStepInEnter;
    Callback<> OnStepInDidFinish;

protected:
    virtual void Enter() {}
    /// These two return whether their half is over.
    virtual bool StepOut(float /*dt*/) { return true; }
    virtual bool StepIn(float /*dt*/) { return true; }
    virtual void StepLoad(float /*dt*/) {}
    virtual void End() {}
};

} // namespace velmor
