#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// The hero-bound effect's amounts for any wearer and for the bound hero, by value grade and level.
int BoundAmount(int grade, int level, bool withHero);
/// Writes a piece's current and pending bound amounts into its attribute record.
void AddBoundAmounts(const Piece& piece, std::vector<int>& attributes);

} // namespace velmor::sandbox
