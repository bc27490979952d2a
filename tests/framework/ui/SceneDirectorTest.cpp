/*
 * Runs scene transitions through SceneDirector and records when each has covered and cleared the
 * screen. Frames are advanced by hand, and a loader under the test's control decides how long the
 * first transition stays covered.
 */
#include "framework/ui/SceneDirector.h"

#include "engine/core/Time.h"
#include "framework/ui/SceneTransitionSequential.h"
#include "support/ErrorWatch.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Holds a transition on the covered screen until the test sets Finished.
struct SlowLoader final : SceneLoader {
    void ActiveScene() override { Started = true; }
    bool IsFinished() const override { return Finished; }

    bool Started = false;
    bool Finished = false;
};

class SceneDirectorTest : public testing::Test, public Owner {
protected:
    std::unique_ptr<SceneTransitionSequential> Recorded(const std::string& name)
    {
        auto transition = std::make_unique<SceneTransitionSequential>();
        transition->OnStepOutDidFinish = Owned([this, name] { events += name + ":covered "; });
        transition->OnStepInDidFinish = Owned([this, name] { events += name + ":clear "; });
        return transition;
    }

    static void Frame()
    {
        // The time must move before the routines run, since they belong to the frame that begins
        // here.
        Time::BeginFrame(0.1);
        Routines::RunFrame();
    }

    SceneDirector director;
    std::string events;
};

TEST_F(SceneDirectorTest, ASecondTransitionWaitsForTheFirstAndItsLoader)
{
    const auto loader = MakeRef<SlowLoader>();
    auto first = Recorded("first");
    first->Loader = loader;
    director.Transtion(std::move(first));
    director.Transtion(Recorded("second"));
    Frame();
    EXPECT_TRUE(loader->Started);
    EXPECT_TRUE(SceneDirector::IsRunningTransition());
    EXPECT_EQ(events, "first:covered ");

    loader->Finished = true;
    Frame();
    // One frame is enough for the rest: the first clears, and the second, having no loader, runs
    // straight through.
    EXPECT_EQ(events, "first:covered first:clear second:covered second:clear ");
    EXPECT_FALSE(SceneDirector::IsRunningTransition());
}

TEST_F(SceneDirectorTest, AFailingCallbackDoesNotLeaveTheScreenCovered)
{
    ErrorWatch errors;
    auto transition = Recorded("only");
    // Throws after the screen is covered and before it clears, the point at which an escaping
    // error would leave it covered.
    transition->OnStepInEnter = [] { throw std::runtime_error("no such screen"); };
    director.Transtion(std::move(transition));
    // No frame is run here: without a loader the transition ends inside Transtion.
    EXPECT_EQ(events, "only:covered only:clear ");
    EXPECT_EQ(errors.Take().size(), 1u);
}

} // namespace
} // namespace velmor
