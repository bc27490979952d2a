#pragma once

#include "base/Ref.h"

namespace velmor {

class ScoutReport;

/// From the report list: the player's own scout, or the scout of another player, each in its own layout.
void OpenScoutReport(Ref<ScoutReport> report);

} // namespace velmor
