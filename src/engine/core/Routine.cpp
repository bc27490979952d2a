/*
 * Runs coroutines in steps on the frame clock. Starting a routine wraps it in a shared record,
 * runs it to its first wait and leaves it in a global list; each frame pass then resumes the
 * records that are due and drops the stopped ones. A record keeps a stack of nested routines, and
 * only the innermost is resumed. Owners and handles refer to records weakly, so the list decides
 * how long a finished one stays.
 */
#include "engine/core/Routine.h"

#include "base/TypeName.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <optional>

namespace velmor {

/// A started routine together with those that it is awaiting.
struct RunningRoutine {
    RunningRoutine(Routine routine, const std::type_info& ownerType) : root(std::move(routine)), ownerType(ownerType)
    {
        Push(root->handle);
    }

    // The promise keeps a plain pointer to this record, so the record must not move; it lives
    // behind a shared_ptr.
    void Push(Routine::Handle handle)
    {
        handle.promise().running = this;
        stack.push_back(handle);
    }

    bool IsDue(bool endOfFrame) const
    {
        if (stopped || resuming || endOfFrame != waitsForEndOfFrame)
            return false;
        // The frame count makes even a wait of 0 seconds last until a later frame. A wait for the
        // end of the frame can end in the same frame.
        return endOfFrame || (Time::FrameCount() > waitingSince && Time::Now() >= wakeAt);
    }

    void Resume()
    {
        resuming = true;
        waiting = false;
        // Goes on until a Wait sets waiting. Awaiting a routine only pushes it, so the next turn
        // runs it; once it is done it is popped, and the turn after that resumes its caller.
        while (!stopped && !waiting && !stack.empty()) {
            const Routine::Handle innermost = stack.back();
            innermost.resume();
            if (innermost.done())
                stack.pop_back();
        }
        resuming = false;
        // The failure lies in the root's promise, so it has to be reported before Stop() destroys
        // that frame.
        if (stack.empty())
            ReportFailure();
        if (stopped || stack.empty())
            Stop();
    }

    void Stop()
    {
        stopped = true;
        // A routine may stop itself; its frame then has to stay until it reaches its next wait.
        if (!resuming)
            root.reset();
    }

    void ReportFailure() const
    {
        // Rethrown only so that Guarded can catch and log it under the owner's type.
        if (const std::exception_ptr failure = root->handle.promise().failure)
            Guarded("A routine of " + TypeName(ownerType), [&] { std::rethrow_exception(failure); });
    }

    std::optional<Routine> root;
    const std::type_info& ownerType;
    std::vector<Routine::Handle> stack;
    double wakeAt = 0;
    std::int64_t waitingSince = 0;
    bool waitsForEndOfFrame = false;
    bool waiting = false;
    bool resuming = false;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> scheduled;

void RunDue(bool endOfFrame)
{
    // By index, because a routine may start others.
    const std::size_t count = scheduled.size();
    for (std::size_t index = 0; index < count; ++index)
        if (RunningRoutine& routine = *scheduled[index]; routine.IsDue(endOfFrame))
            routine.Resume();
    // Erased after the loop, so that no index shifts during it.
    std::erase_if(scheduled, [](const auto& routine) { return routine->stopped; });
}

Routine CallAfter(double seconds, Callback<> callback)
{
    co_await Seconds(seconds);
    callback();
}

} // namespace

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

void Routine::await_suspend(Handle caller) const
{
    // Control returns to the loop in Resume(), which then runs the routine just pushed.
    caller.promise().running->Push(handle);
}

void Routine::await_resume() const
{
    // Passes the failure on to the awaiting routine, which may catch it like any other exception.
    if (handle.promise().failure)
        std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) const
{
    // Keeps rounding in the sum of frame times from costing a whole frame.
    constexpr double Tolerance = 1e-5;
    RunningRoutine& routine = *waiting.promise().running;
    routine.waiting = true;
    routine.waitsForEndOfFrame = endOfFrame;
    routine.waitingSince = Time::FrameCount();
    routine.wakeAt = Time::Now() + seconds - Tolerance;
}

bool RoutineHandle::IsRunning() const
{
    const auto running = routine.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop()
{
    if (const auto running = routine.lock(); running && !running->stopped)
        running->Stop();
}

RoutineOwner::~RoutineOwner()
{
    StopAllRoutines();
}

RoutineHandle RoutineOwner::StartRoutine(Routine routine)
{
    RoutineHandle handle;
    if (!CanRunRoutines())
        return handle;
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), typeid(*this));
    handle.routine = running;
    // Forgets finished routines, so that a long-lived owner's list does not keep growing.
    std::erase_if(routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    // Listed before the first step, so that a routine calling StopAllRoutines() at once stops
    // itself too.
    routines.push_back(handle);
    scheduled.push_back(running);
    running->Resume();
    return handle;
}

RoutineHandle RoutineOwner::After(double seconds, Callback<> callback)
{
    return StartRoutine(CallAfter(seconds, std::move(callback)));
}

void RoutineOwner::StopAllRoutines()
{
    // The list is emptied first, since destroying a routine's frame runs destructors that might
    // come back to this owner.
    for (RoutineHandle& routine : std::exchange(routines, {}))
        routine.Stop();
}

void Routines::RunFrame()
{
    RunDue(false);
}

void Routines::RunEndOfFrame()
{
    RunDue(true);
}

} // namespace velmor
