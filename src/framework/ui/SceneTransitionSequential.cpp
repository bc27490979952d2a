/*
 * Plays the step out, waits for the loader if there is one, then plays the step in, frame by
 * frame.
 */
#include "framework/ui/SceneTransitionSequential.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace velmor {

namespace {

constexpr std::string_view Where = "scene transition";

} // namespace

Routine SceneTransitionSequential::Execute()
{
    Enter();
    if (Loader)
        Guarded(Where, [this] { Loader->Load(); });
    Guarded(Where, OnStepOutEnter);
    // Stepped before waiting, so a step that is done at once costs no frame.
    while (!StepOut(Time::Delta()))
        co_await NextFrame();
    Guarded(Where, OnStepOutDidFinish);

    // Called only once the step out has finished; a false result skips the wait.
    if (Loader && Guarded(Where, [this] { Loader->ActiveScene(); })) {
        while (!Loader->IsFinished()) {
            StepLoad(Time::Delta());
            co_await NextFrame();
        }
    }

    Guarded(Where, OnStepInEnter);
    while (!StepIn(Time::Delta()))
        co_await NextFrame();
    Guarded(Where, OnStepInDidFinish);
    End();
}

} // namespace velmor
