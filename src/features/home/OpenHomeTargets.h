#pragma once

#include "engine/scene/Node.h"

namespace velmor {

/// The castles on the home map that the tutorials point at.
enum class HomeMapTarget { Capital, TutorialCastle, TutorialCastle2 };

/// That castle's unit on the home screen `screen`; with `focus` the map is first centred on it. Null on any other
/// screen.
Node HomeMapUnit(const Node& screen, HomeMapTarget which, bool focus);

/// The conquest's active troop on the castle screen `screen`; null on any other screen.
Node CastleActiveTroop(const Node& screen);

} // namespace velmor
