#pragma once

#include "engine/resources/Sprite.h"

#include <string>

namespace velmor {
class LMCLog;
} // namespace velmor

namespace velmor::UIHelper {

/// A siege log entry's icon and wording as the viewer's guild reads it: its attacks when it attacked, the attacks on
/// it otherwise.
Sprite CLLogIcon(int myGuildId, const LMCLog& log);
std::string CLLogText(int myGuildId, const LMCLog& log);

} // namespace velmor::UIHelper
