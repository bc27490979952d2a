#pragma once

#include "base/Callback.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace velmor {

enum class StateEvent {
    Enter,
    Execute,
    Exit,
    /// In place of `Enter`, for a state that was interrupted and now goes on.
    EnterPop,
};

using UpdateStateDelegate = Callback<StateEvent>;

/// A synchronous state machine with a stack of interrupted states. A handler may change the state while it runs.
template <class State>
class GSMachine {
public:
    using OnStateChanged = std::function<UpdateStateDelegate(State)>;

    void Init(OnStateChanged onStateChange, State initState)
    {
        lookup = std::move(onStateChange);
        Enter(initState, StateEvent::Enter);
    }

    void StateUpdate() const { handler(StateEvent::Execute); }

    /// Changing to the current state only gives it one more `Execute`.
    void ChangeState(State next)
    {
        if (!state)
            return;
        if (next == *state)
            return StateUpdate();
        handler(StateEvent::Exit);
        Enter(next, StateEvent::Enter);
    }

    void PushState(State next)
    {
        if (!state)
            return;
        stackStates.push_back(*state);
        ChangeState(next);
    }

    /// With nothing on the stack the state gets its `Exit` and stays current.
    void PopState()
    {
        handler(StateEvent::Exit);
        if (!state || stackStates.empty())
            return;
        const State interrupted = stackStates.back();
        stackStates.pop_back();
        Enter(interrupted, StateEvent::EnterPop);
    }

    bool IsStateInStack(State wanted) const { return std::ranges::find(stackStates, wanted) != stackStates.end(); }
    void ClearStack() { stackStates.clear(); }

    std::optional<State> CurrentState() const { return state; }

    void Shutdown()
    {
        state.reset();
        handler = nullptr;
        lookup = nullptr;
    }

private:
    void Enter(State next, StateEvent event)
    {
        state = next;
        handler = lookup(next);
        handler(event);
    }

    std::optional<State> state;
    UpdateStateDelegate handler;
    OnStateChanged lookup;
    std::vector<State> stackStates;
};

} // namespace velmor
