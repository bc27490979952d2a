/*
 * Records the events a GSMachine sends to its states as one string, so that each test compares
 * their exact order. Init supplies a delegate per state, and Handle appends to the string that
 * Events hands over and empties.
 */
#include "framework/ui/GSMachine.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

class GSMachineTest : public testing::Test, public Owner {
protected:
    void SetUp() override
    {
        machine.Init(
            [this](char state) -> UpdateStateDelegate {
                return Owned([this, state](StateEvent event) { Handle(state, event); });
            },
            'A');
    }

    void Handle(char state, StateEvent event)
    {
        constexpr const char* names[] = {"enter", "execute", "exit", "resume"};
        events += std::string(1, state) + ":" + names[static_cast<int>(event)] + " ";
        // R asks for another state while it is still being entered, which tests a change nested
        // inside a change.
        if (state == 'R' && event == StateEvent::Enter)
            machine.ChangeState('B');
    }

    std::string Events() { return std::exchange(events, {}); }

    GSMachine<char> machine;
    std::string events;
};

TEST_F(GSMachineTest, ChangesAtOnceAndNeverReentersTheCurrentState)
{
    // Init has sent only the enter; asking for the current state adds an execute and no second
    // enter.
    machine.ChangeState('A');
    EXPECT_EQ(Events(), "A:enter A:execute ");

    machine.ChangeState('R');
    machine.StateUpdate();
    EXPECT_EQ(Events(), "A:exit R:enter R:exit B:enter B:execute ");

    machine.Shutdown();
    machine.StateUpdate();
    machine.ChangeState('A');
    EXPECT_EQ(Events(), "");
}

TEST_F(GSMachineTest, ResumesAnInterruptedState)
{
    machine.PushState('B');
    EXPECT_TRUE(machine.IsStateInStack('A'));
    machine.PopState();
    EXPECT_FALSE(machine.IsStateInStack('A'));
    EXPECT_EQ(Events(), "A:enter A:exit B:enter B:exit A:resume ");

    // With nothing left to resume, A gets an exit but still receives the next update.
    machine.PopState();
    machine.StateUpdate();
    EXPECT_EQ(Events(), "A:exit A:execute ");
}

} // namespace
} // namespace velmor
