#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// Heroes for the roster's cases: a high title and a lower one, the loyalty cap and below, and one past the age of
/// service. Also marks the titles as shown to the player. Before the heroes' stats are worked out.
void AddRosterCases(Role& role);

} // namespace velmor::sandbox
