#pragma once

#include "base/Callback.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace velmor {

struct RunningRoutine;

/// Work spread over frames. It does nothing until it is given to `StartRoutine` or awaited by another routine.
/// Write routines as methods that take their arguments by value: references and a lambda's captures do not survive
/// the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct RunningRoutine;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for.
struct [[nodiscard]] Wait {
    double seconds = 0;
    bool endOfFrame = false;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

inline Wait NextFrame()
{
    return {};
}

/// On the frame clock, and at least until the next frame.
inline Wait Seconds(double seconds)
{
    return {.seconds = seconds};
}

inline Wait EndOfFrame()
{
    return {.endOfFrame = true};
}

/// Lets whoever started a routine stop it. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop();

private:
    friend class RoutineOwner;
    std::weak_ptr<RunningRoutine> routine;
};

/// An owner of callbacks and routines. Its routines end with it.
class RoutineOwner : public Owner {
public:
    virtual ~RoutineOwner();

    /// Runs the routine up to its first wait before returning.
    RoutineHandle StartRoutine(Routine routine);

    /// Calls back once after the delay, unless the owner's routines are stopped first.
    RoutineHandle After(double seconds, Callback<> callback);

    void StopAllRoutines();

protected:
    /// While false, `StartRoutine` starts nothing.
    virtual bool CanRunRoutines() const { return IsAlive(); }

private:
    std::vector<RoutineHandle> routines;
};

/// For the frame loop, and for tests that have none.
namespace Routines {

/// Resumes the routines whose wait is over on the frame clock.
void RunFrame();
void RunEndOfFrame();

} // namespace Routines

} // namespace velmor
