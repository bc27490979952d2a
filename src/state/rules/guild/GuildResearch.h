#pragma once

#include <array>

namespace velmor {

class GuildModel;

namespace DataHelper {

/// Guild research types count from 1, their levels from 0.
inline constexpr int GuildResearchTypes = 19;
inline constexpr int MaxGuildResearchLevel = 15;

using GuildResearchLevels = std::array<int, MaxGuildResearchLevel + 1>;

/// Indexes `LMResearchInfo` by type and level. Call it whenever the table has been loaded.
void LoadLMRExpTree();

/// The experience at which each level is reached; zeros for an unknown type.
const GuildResearchLevels& FindLMRExpTree(int type);
/// One entry of that; 0 for an unknown level.
int FindLMRExp(int type, int level);
/// The row of `LMResearchInfo`, or 0 when there is none.
int FindLMRId(int lmResearchType, int level);

/// No research may rise above the guild's own level.
int GuildResearchLevelMax(const GuildModel& guild, int type);

} // namespace DataHelper

} // namespace velmor
