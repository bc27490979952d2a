#pragma once

#include "ui_common/icons/VelmorAssets.h"

namespace velmor::UIHelper {

/// The gem's picture; the unknown item's for a gem that the realm does not know.
Sprite GemIcon(int gemId);

} // namespace velmor::UIHelper
