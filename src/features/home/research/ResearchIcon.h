#pragma once

#include "engine/resources/Sprite.h"

namespace velmor {

struct ResearchPosInfo;

namespace UIHelper {

/// The picture of a position is named after its place in the tree.
Sprite GetResearchIcon(const ResearchPosInfo& position);

} // namespace UIHelper
} // namespace velmor
