#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class BuildingModel;

/// Opens the speed-up dialog for the upgrade that a building has under way.
void OpenUpgradeSpeedUp(const Owner& opener, int castleId, Ref<BuildingModel> building);

} // namespace velmor
