/*
 * Drives coroutines frame by frame through Step, which advances the clock and then runs the
 * frame's routines and those due at its end. Routines add letters to a trace, which shows how far
 * they got and in what order.
 */
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/ErrorWatch.h"

#include <gmock/gmock.h>

using namespace velmor;

namespace {

void Step(double seconds)
{
    Time::BeginFrame(seconds);
    Routines::RunFrame();
    Routines::RunEndOfFrame();
}

Routine Inner(std::string* trace)
{
    co_await Seconds(1);
    *trace += 'b';
}

Routine Outer(std::string* trace)
{
    *trace += 'a';
    co_await Inner(trace);
    *trace += 'c';
    co_await NextFrame();
    *trace += 'd';
}

Routine DestroyOwner(std::unique_ptr<RoutineOwner>* owner, std::string* trace)
{
    co_await NextFrame();
    // Destroys the owner of the routine that is running. The body still goes on to its next
    // co_await, so 'a' is written and 'b' never is.
    owner->reset();
    *trace += 'a';
    co_await NextFrame();
    *trace += 'b';
}

Routine Throw()
{
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine AwaitThrow(std::string* trace)
{
    co_await Throw();
    *trace += 'a';
}

} // namespace

TEST(Routine, StartsAtOnceAndWaitsOnTheFrameClock)
{
    RoutineOwner owner;
    std::string trace;
    // Outer writes 'a' at once; after 1 second 'b' and 'c' follow in the same frame, and 'd' takes
    // one more.
    const RoutineHandle handle = owner.StartRoutine(Outer(&trace));
    Step(0.5);
    EXPECT_EQ(trace, "a");
    Step(0.5);
    EXPECT_EQ(trace, "abc");
    Step(0);
    EXPECT_EQ(trace, "abcd");
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, EndsWithItsOwnerEvenFromInside)
{
    auto owner = std::make_unique<RoutineOwner>();
    std::string trace;
    owner->StartRoutine(DestroyOwner(&owner, &trace));
    // Inner is due in the first step too, but its owner is gone before its turn.
    owner->StartRoutine(Inner(&trace));
    Step(1);
    Step(1);
    EXPECT_EQ(trace, "a");
}

TEST(Routine, AnExceptionEndsTheWholeChainAndIsLogged)
{
    ErrorWatch errors;
    RoutineOwner owner;
    std::string trace;
    owner.StartRoutine(AwaitThrow(&trace));
    Step(0);
    EXPECT_EQ(trace, "");
    EXPECT_THAT(errors.Take(), testing::ElementsAre("A routine of RoutineOwner: broken"));
}
