#pragma once

#include "engine/scene/Node.h"

namespace velmor {

/// Whether the node's drawing hides all that lies under its area: it, or a child laid over all of it, is a plain
/// opaque rectangle without rounded corners, and neither is faded, scaled or turned.
bool HidesAllUnder(const Node& node);

} // namespace velmor
