#pragma once

#include "engine/scene/Node.h"

namespace velmor {

// The battle screens' parts that the tutorials point at, found on `screen`. Null when the screen lacks them.

/// The first base of the formation map.
Node FormationFirstBase(const Node& screen);
bool HasFormationMap(const Node& screen);
/// The hero-tactics picker's default tactic.
Node DefaultTacticsCell(const Node& screen);
/// The soldier picker's row, while it is in view.
Node SoldierPickerRow(const Node& screen, int index);
/// The opponent list's cell, while it is in view.
Node OpponentCell(const Node& screen, int index);

} // namespace velmor
