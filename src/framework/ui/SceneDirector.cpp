/*
 * Queues transitions and runs them in order from one routine, which ends when the queue is empty.
 */
#include "framework/ui/SceneDirector.h"

#include "engine/core/Log.h"
#include "framework/ui/SceneTransitionSequential.h"

#include <stdexcept>

namespace velmor {

namespace {

SceneDirector* instance = nullptr;

} // namespace

SceneDirector::SceneDirector()
{
    instance = this;
}

SceneDirector::~SceneDirector()
{
    // The routine uses the queue, so it is stopped before the members are destroyed.
    StopAllRoutines();
    if (instance == this)
        instance = nullptr;
}

SceneDirector& SceneDirector::Instance()
{
    if (!instance)
        throw std::logic_error("There is no scene director");
    return *instance;
}

bool SceneDirector::IsRunningTransition()
{
    return instance && !instance->transitions.empty();
}

void SceneDirector::Transtion(std::unique_ptr<TransitionDelegate> transition)
{
    transitions.push_back(std::move(transition));
    // With more than one queued, the running loop reaches the new one by itself.
    if (transitions.size() == 1)
        StartRoutine(RunTransitions());
}

Routine SceneDirector::RunTransitions()
{
    // Erased only after it ends, so IsRunningTransition stays true meanwhile.
    for (; !transitions.empty(); transitions.erase(transitions.begin())) {
        try {
            co_await transitions.front()->Execute();
        } catch (const std::exception& failure) {
            // Caught here so that the next transition still runs.
            Log::Caught("scene transition", failure);
        }
    }
}

} // namespace velmor
