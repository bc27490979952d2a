#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

// A hero's skill, as id, exp, level and total level, and its three tactics and three stratagems (0 for a bare slot).
std::vector<int> SkillArray(const Hero& hero, int heroId);
std::vector<int> TacticsArray(const Hero& hero, int heroId, bool stratagems);
/// Writes out the design's defaults, so that a handler can change them.
Hero& LearningHero(Role& role, int heroId);

/// Experience and tactics books, and the items that recruiting and the skill change spend.
void GiveHeroTraining(Role& role);

} // namespace velmor::sandbox
