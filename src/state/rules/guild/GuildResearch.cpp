/*
 * Keeps two arrays, experience and row id by type and level, which LoadLMRExpTree fills and the
 * lookups read; before the first load they give zeros.
 */
#include "state/rules/guild/GuildResearch.h"

#include "base/Format.h"
#include "data/tables/guild/LMResearchInfo.h"
#include "engine/core/Log.h"
#include "state/models/guild/GuildModel.h"

namespace velmor::DataHelper {

namespace {

using ResearchTree = std::array<GuildResearchLevels, GuildResearchTypes + 1>;

ResearchTree lmrExp;
ResearchTree lmrId;

bool IsInTree(int type, int level)
{
    return type >= 1 && type <= GuildResearchTypes && level >= 0 && level <= MaxGuildResearchLevel;
}

} // namespace

void LoadLMRExpTree()
{
    // Cleared first, so that entries absent from a reloaded table do not linger.
    lmrExp = {};
    lmrId = {};
    for (const LMResearchInfo& row : LMResearchInfo::All()) {
        // The arrays are indexed unchecked below, so a row outside them must be skipped.
        if (!IsInTree(row.Type, row.Level)) {
            Log::Warning(Format("LMResearchInfo {0} is left out: no type {1}, level {2}", row.id, row.Type, row.Level));
            continue;
        }
        lmrExp[row.Type][row.Level] = row.TotalExp;
        lmrId[row.Type][row.Level] = row.id;
    }
}

const GuildResearchLevels& FindLMRExpTree(int type)
{
    // Static, because a reference to it is returned.
    static constexpr GuildResearchLevels None{};
    return IsInTree(type, 0) ? lmrExp[type] : None;
}

int FindLMRExp(int type, int level)
{
    return IsInTree(type, level) ? lmrExp[type][level] : 0;
}

int FindLMRId(int lmResearchType, int level)
{
    return IsInTree(lmResearchType, level) ? lmrId[lmResearchType][level] : 0;
}

int GuildResearchLevelMax(const GuildModel& guild, int type)
{
    // GuildLevelResearch is the exception: its limit is 15, whatever the guild's present level.
    return type == GuildModel::GuildLevelResearch ? MaxGuildResearchLevel : guild.GuildLevel();
}

} // namespace velmor::DataHelper
