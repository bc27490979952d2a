#pragma once

#include "engine/scene/Node.h"

namespace velmor {

/// The hero list's cell at that row on `screen`; null when the screen has no hero list or the row is out of view.
Node HeroListRow(const Node& screen, int index);
/// Whether `screen` has a hero list.
bool HasHeroList(const Node& screen);

} // namespace velmor
