#pragma once

#include "engine/scene/Node.h"

namespace velmor {

/// The get-reward control of the main-quest tab's row, while that row is in view; null otherwise or when `questMain`
/// is not the main-quest tab.
Node MainQuestRewardControl(const Node& questMain, int row);

} // namespace velmor
