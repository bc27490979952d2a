#pragma once

#include "framework/net/codec/MsgDecode.h"
#include "support/TestSandbox.h"

#include <utility>
#include <vector>

namespace velmor {

/// The steps that the client has saved, in the order it sent them.
inline std::vector<int> SavedTutorialSteps(TestSandbox& server)
{
    std::vector<int> steps;
    for (const MsgDecode& fields : server.Received(Command::SaveTutorialStep))
        steps.push_back(fields.getInt(0));
    return steps;
}

/// The screens' own tutorials' saves: tutorial id and step.
inline std::vector<std::pair<int, int>> SavedContextSteps(TestSandbox& server)
{
    std::vector<std::pair<int, int>> steps;
    for (const MsgDecode& fields : server.Received(Command::SaveContextTutorial))
        steps.emplace_back(fields.getInt(0), fields.getInt(1));
    return steps;
}

} // namespace velmor
