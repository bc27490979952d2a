#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Node.h"

namespace velmor {

/// Fades a node from one opacity to another on the frame clock, eased in and out. `running` is true until it has
/// reached `to`; the owner's banner waits on it before it shows the next thing.
Routine FadeOpacity(Node node, float from, float to, float seconds, bool& running);

} // namespace velmor
